#pragma once
// Exact Euclidean distance fields over pixel masks (halos, outlines, finding room in a shape).
#include <cstdint>
#include <vector>

namespace art {

/// Stands for "no set pixel anywhere".
inline constexpr float DISTANCE_FAR = 1e20f;

/// Squared distance, in pixels², from every pixel to the nearest pixel whose `set` byte is
/// non-zero (row-major, `width` × `height`); DISTANCE_FAR when no pixel is set. Linear time:
/// two passes of the lower envelope of parabolas.
std::vector<float> SquaredDistanceField(const std::vector<uint8_t>& set, int width, int height);

}  // namespace art
