/*
 * Copies a texture onto a canvas of the same size and lets the canvas encode and write it.
 */
#include "art/Png.h"

#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {

bool WritePng(const engine::Texture& texture, const std::string& path) {
    // Checked first, so no canvas is made without pixels.
    if (texture.width() <= 0 || texture.height() <= 0) {
        engine::Log::Warning("[Png] Texture " + texture.name() + " is empty; nothing written to " + path);
        return false;
    }
    Canvas canvas(texture.width(), texture.height());
    canvas.SetBlendMode(BlendMode::Normal);
    canvas.DrawTexture(texture, 0, 0);
    return canvas.WritePng(path);
}

}  // namespace art
