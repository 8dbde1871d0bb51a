#pragma once
// Text: a string laid out in the element's rect. The engine does not shape text itself: the
// platform installs a text-render hook (Text::SetRenderHook) that turns a TextRequest into a
// texture. Without a hook (headless runs) texts are simply not drawn. The texture is kept until
// the request changes (string, style, colour, or size on screen).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRequest.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = Color::Hex(0x323232); }

    std::string text;
    /// Canvas units (reference pixels under a CanvasScaler).
    int fontSize = 14;
    std::string fontFamily = "Andika";
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;

    /// Installs the current engine's text renderer; an empty function removes it.
    static void SetRenderHook(TextRenderHook hook);
    static bool HasRenderHook();

    /// The request for the text as it is on screen now.
    TextRequest MakeRequest() const;
    /// The rasterised text for the current request (null without a hook or text).
    TexturePtr RenderedTexture() const;

    void BuildQuads(std::vector<DrawQuad>& out, float groupAlpha) const override;

private:
    mutable TextRequest lastRequest_;
    mutable TexturePtr texture_;
    mutable bool rendered_ = false;
};

}  // namespace engine
