/*
 * Turns a mask into squared distances by running one transform down each column, then along each
 * row over the column results. This works because a squared distance is the sum of a vertical and
 * a horizontal square. Both sweeps share scratch buffers sized for the longer side.
 */
#include "art/DistanceField.h"

#include <algorithm>

namespace art {
namespace {

// One-dimensional squared distance transform: d[q] is the least (q − p)² + f[p] over all p.
void Pass(const float* f, int n, float* d, int* v, float* z) {
    // v holds the roots of the parabolas on the lower envelope; the one rooted at v[k] is lowest
    // from z[k] to z[k + 1].
    int k = 0;
    v[0] = 0;
    z[0] = -DISTANCE_FAR;
    z[1] = DISTANCE_FAR;
    for (int q = 1; q < n; ++q) {
        float s = 0;
        for (;;) {
            int p = v[k];
            // Where the parabolas rooted at p and q cross. With f = 0 at p = 2 and q = 6 this is
            // (36 − 4) / 8 = 4, the midpoint.
            s = ((f[q] + static_cast<float>(q) * q) - (f[p] + static_cast<float>(p) * p)) / (2.0f * (q - p));
            // z[0] is below every finite crossing, so k never drops under 0.
            if (s <= z[k]) {
                --k;
                continue;
            }
            break;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = DISTANCE_FAR;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        float dq = static_cast<float>(q - v[k]);
        d[q] = std::min(DISTANCE_FAR, dq * dq + f[v[k]]);
    }
}

}  // namespace

std::vector<float> SquaredDistanceField(const std::vector<uint8_t>& set, int width, int height) {
    std::vector<float> grid(set.size());
    for (size_t i = 0; i < set.size(); ++i) grid[i] = set[i] ? 0.0f : DISTANCE_FAR;
    if (width <= 0 || height <= 0) return grid;
    int n = std::max(width, height);
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) f[y] = grid[static_cast<size_t>(y) * width + x];
        Pass(f.data(), height, d.data(), v.data(), z.data());
        for (int y = 0; y < height; ++y) grid[static_cast<size_t>(y) * width + x] = d[y];
    }
    for (int y = 0; y < height; ++y) {
        float* row = &grid[static_cast<size_t>(y) * width];
        std::copy(row, row + width, f.begin());
        // The row was copied to f first, since Pass writes its results straight back into it.
        Pass(f.data(), width, row, v.data(), z.data());
    }
    return grid;
}

}  // namespace art
