#pragma once
// A coverage picture (one byte per pixel, row 0 at the top) and the two filters soft artwork
// needs: growing a shape by a distance (halos, sticker outlines) and blurring it (shadows, glows).
#include <cstdint>
#include <vector>

namespace art {

class AlphaMap {
public:
    AlphaMap() = default;
    AlphaMap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// 0 outside the map.
    uint8_t at(int x, int y) const;
    void set(int x, int y, uint8_t v);
    uint8_t* data() { return alpha_.data(); }
    const uint8_t* data() const { return alpha_.data(); }

    /// Grows the shape (pixels of at least half coverage) by `distance` pixels in every
    /// direction, with round corners and an anti-aliased edge. Exact Euclidean distance.
    void Dilate(float distance);
    /// Soft blur: three box passes approximating a Gaussian whose visible spread is about
    /// `radius` pixels on each side. Total coverage is kept; nothing leaves the map edges.
    void Blur(float radius);

private:
    void BoxPass(int radius, bool horizontal);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> alpha_;
};

}  // namespace art
