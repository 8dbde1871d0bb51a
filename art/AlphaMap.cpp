/*
 * Stores coverage as one row-major byte array, where reads outside the map give 0 and writes there
 * are dropped. Dilate rebuilds the edge from a distance field of the pixels with at least half
 * coverage; Blur runs BoxPass along rows and columns in turn, in place.
 */
#include "art/AlphaMap.h"

#include <algorithm>
#include <cmath>

#include "art/DistanceField.h"

namespace art {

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
    std::vector<uint8_t> shape(alpha_.size());
    for (size_t i = 0; i < alpha_.size(); ++i) shape[i] = alpha_[i] >= 128;
    std::vector<float> grid = SquaredDistanceField(shape, width_, height_);
    for (size_t i = 0; i < alpha_.size(); ++i) {
        if (grid[i] >= DISTANCE_FAR * 0.5f) continue;
        // Pixel centres of the shape sit about half a pixel inside its edge.
        float cover = std::clamp(distance + 0.5f - std::sqrt(grid[i]), 0.0f, 1.0f);
        // With distance 3, a pixel 3 away gets cover 0.5, stored as 128. Taking the larger value
        // keeps coverage that was already there from being lowered.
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
    // Solves that variance for the box radius b: with w = 2b + 1 it comes to b² + b. A radius of 8
    // gives sigma 4 and b = 4; tiny radii still get b = 1.
    int box =
        std::max(1, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f)));
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(box, true);
        BoxPass(box, false);
    }
}

}  // namespace art
