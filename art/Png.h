#pragma once
// Writing textures out as PNG files, for looking at generated artwork.
#include <string>

#include "engine/Texture.h"

namespace art {

/// Writes a straight-alpha texture as a PNG; false (with a warning) when it cannot be written.
bool WritePng(const engine::Texture& texture, const std::string& path);

}  // namespace art
