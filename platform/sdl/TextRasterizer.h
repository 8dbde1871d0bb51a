#pragma once
// TextRasterizer: the platform's text-render hook for engine::Text. Lays a TextRequest out with
// art::Canvas (Pango; Andika unless the request names another family) into a texture of the
// request's box: lines break at '\n' and, when the request wraps, between words at the box
// width; each line is aligned per the request's anchor, lines are spaced by the font's line
// height × lineSpacing.
//
// Rasterised textures are cached by request (most recently used kept, up to `capacity`), so
// texts that come and go, or several elements showing the same words, are drawn once.
// Italic styles draw upright: the artwork's fonts come in regular and bold only.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Texture.h"
#include "engine/ui/TextRequest.h"

namespace sdl {

class TextRasterizer {
public:
    explicit TextRasterizer(size_t capacity = 256);
    ~TextRasterizer();

    /// Null for an empty text or box.
    engine::TexturePtr Render(const engine::TextRequest& request);
    /// A hook for engine::Text::SetRenderHook that shares this rasteriser's cache (it keeps
    /// the cache alive on its own).
    engine::TextRenderHook Hook() const;
    /// Installs Hook() into the current engine.
    void Install() const;

    /// Requests actually rasterised (cache misses) since construction.
    uint64_t renderCount() const;
    size_t cachedCount() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace sdl
