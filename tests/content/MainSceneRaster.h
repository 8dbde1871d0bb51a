#pragma once
// A small CPU rasteriser of the engine's DrawFrame, for looking at a headless scene: camera
// passes (clears and sprites) then the overlay UI, textured quads sampled bilinearly and
// blended with straight alpha. Masks are not drawn (nothing here uses them); texts are drawn
// only when a text hook is installed. The result is a texture, row 0 at the top.
#include "engine/Texture.h"
#include "engine/render/DrawFrame.h"

namespace content_test {

engine::TexturePtr RasteriseFrame(const engine::DrawFrame& frame);

}  // namespace content_test
