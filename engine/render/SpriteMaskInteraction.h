#pragma once

namespace engine {

/// How a renderer meets the SpriteMasks of its camera (see SpriteMask).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
