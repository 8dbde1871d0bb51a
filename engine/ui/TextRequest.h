#pragma once
// TextRequest: what a Text element asks the backend's text renderer to rasterise.
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Texture.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextRequest {
    std::string text;
    std::string fontFamily;
    /// Pixels on screen (the element's font size × its scale, canvas included).
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    /// The glyph colour, always opaque: the element's alpha is applied when drawing, so fades
    /// need no new rasterisation.
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// The box the text is laid out in, screen pixels. The returned texture covers this box.
    int width = 0;
    int height = 0;
    /// Wrap lines at the box width (else they overflow it).
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1;

    bool operator==(const TextRequest&) const = default;
};

/// Returns a texture of width × height pixels with the text laid out in it, or null when it
/// cannot render (the text is then not drawn).
using TextRenderHook = std::function<TexturePtr(const TextRequest&)>;

}  // namespace engine
