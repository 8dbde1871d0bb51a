#include "art/AlphaMap.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float FAR = 1e20f;

// One-dimensional squared distance transform (lower envelope of parabolas): d[q] is the least
// (q − p)² + f[p] over all p. Linear time.
void DistanceTransform1D(const float* f, int n, float* d, int* v, float* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -FAR;
    z[1] = FAR;
    for (int q = 1; q < n; ++q) {
        float s;
        for (;;) {
            int p = v[k];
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
        z[k + 1] = FAR;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

}  // namespace

AlphaMap::AlphaMap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      alpha_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

uint8_t AlphaMap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return alpha_[static_cast<size_t>(y) * width_ + x];
}

void AlphaMap::set(int x, int y, uint8_t v) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    alpha_[static_cast<size_t>(y) * width_ + x] = v;
}

void AlphaMap::Dilate(float distance) {
    if (distance <= 0 || width_ == 0 || height_ == 0) return;
    int n = std::max(width_, height_);
    std::vector<float> grid(alpha_.size()), f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (size_t i = 0; i < alpha_.size(); ++i) grid[i] = alpha_[i] >= 128 ? 0.0f : FAR;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) f[y] = grid[static_cast<size_t>(y) * width_ + x];
        DistanceTransform1D(f.data(), height_, d.data(), v.data(), z.data());
        for (int y = 0; y < height_; ++y) grid[static_cast<size_t>(y) * width_ + x] = d[y];
    }
    for (int y = 0; y < height_; ++y) {
        float* row = &grid[static_cast<size_t>(y) * width_];
        std::copy(row, row + width_, f.begin());
        DistanceTransform1D(f.data(), width_, row, v.data(), z.data());
    }
    for (size_t i = 0; i < alpha_.size(); ++i) {
        if (grid[i] >= FAR * 0.5f) continue;
        // Pixel centres of the shape sit about half a pixel inside its edge.
        float cover = std::clamp(distance + 0.5f - std::sqrt(grid[i]), 0.0f, 1.0f);
        alpha_[i] = std::max(alpha_[i], static_cast<uint8_t>(std::lround(cover * 255.0f)));
    }
}

void AlphaMap::BoxPass(int radius, bool horizontal) {
    int len = horizontal ? width_ : height_;
    int lines = horizontal ? height_ : width_;
    size_t step = horizontal ? 1 : static_cast<size_t>(width_);
    size_t lineStep = horizontal ? static_cast<size_t>(width_) : 1;
    int window = 2 * radius + 1;
    std::vector<uint8_t> line(len);
    for (int l = 0; l < lines; ++l) {
        uint8_t* base = alpha_.data() + l * lineStep;
        for (int i = 0; i < len; ++i) line[i] = base[i * step];
        // Sliding sum; outside the map counts as empty.
        int sum = 0;
        for (int i = 0; i <= std::min(radius, len - 1); ++i) sum += line[i];
        for (int i = 0; i < len; ++i) {
            base[i * step] = static_cast<uint8_t>((sum + window / 2) / window);
            int add = i + radius + 1, drop = i - radius;
            if (add < len) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
    }
}

void AlphaMap::Blur(float radius) {
    if (radius <= 0 || alpha_.empty()) return;
    // Three box passes of width w give a Gaussian of variance 3 (w² − 1) / 12; a visible spread
    // of `radius` is about two standard deviations.
    float sigma = radius * 0.5f;
    int box =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(box, true);
        BoxPass(box, false);
    }
}

}  // namespace art
