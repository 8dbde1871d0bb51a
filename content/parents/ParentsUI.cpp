/*
 * Builds the grown-ups' screens out of small pieces: a builder asks SceneBuild for a rectangle,
 * puts a text or image component on it and returns that component for the caller to adjust
 * further. The pieces stack: PictureButton is a Picture with a Button added, and TextButton and
 * Keypad lay a Fill text over a PictureButton. Pictures come as resource paths from ParentsArt,
 * which are loaded as textures here. The one piece of state is the copy document in Globals, which
 * Copy loads on first need.
 */
#include "content/parents/ParentsUI.h"

#include <cmath>

#include "content/SceneBuild.h"
#include "content/parents/ParentsArt.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Shared by Label and Fill so both kinds of text look alike. It leaves the words themselves alone,
// and it turns touch catching off, because a label lying over a button would otherwise take the
// tap meant for that button.
void Style(engine::Text* text, const ParentsUI::TextStyle& style) {
    text->fontSize = style.fontSize;
    text->alignment = style.alignment;
    text->fontStyle = style.fontStyle;
    text->color = style.color;
    text->lineSpacing = style.lineSpacing;
    text->fontFamily = "Andika";
    text->wrap = true;
    text->raycastTarget = false;
}

}  // namespace

engine::Text* ParentsUI::Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& text,
                               const TextStyle& style) {
    // The text component lives on the new rectangle's own object, so moving or hiding the returned
    // label moves or hides the whole piece.
    engine::RectTransform* rect = SceneBuild::Rect(name, parent, anchor, position, size);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    Style(label, style);
    return label;
}

engine::Text* ParentsUI::Fill(const std::string& name, engine::Transform* parent, const std::string& text,
                              const TextStyle& style) {
    engine::RectTransform* rect = SceneBuild::Stretch(name, parent);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    Style(label, style);
    return label;
}

engine::Image* ParentsUI::Picture(const std::string& name, engine::Transform* parent,
                                  const std::string& texturePath, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = SceneBuild::Rect(name, parent, anchor, position, size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // Only the texture is set; the shown size comes from the rectangle, so a picture of another
    // size is stretched to fit it.
    image->sprite.texture = engine::Resources::LoadTexture(texturePath);
    return image;
}

engine::Button* ParentsUI::PictureButton(const std::string& name, engine::Transform* parent,
                                         const std::string& texturePath, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size) {
    engine::Image* image = Picture(name, parent, texturePath, anchor, position, size);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The state colours below tint this graphic, so the button must be told which image to colour.
    button->targetGraphic = image;
    button->colors.pressedColor = engine::Color::Hex(0xD6DCE4);
    // White leaves the picture's colours as they are, so a disabled button looks the same as an
    // idle one. A caller that wants it to look disabled has to show that some other way.
    button->colors.disabledColor = engine::Color::white();
    return button;
}

engine::Button* ParentsUI::TextButton(const std::string& name, engine::Transform* parent,
                                      const std::string& label, engine::Color color, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, int fontSize) {
    // The picture is asked for in whole pixels while the rectangle keeps the exact size, so a
    // width of 200.4 gets a 200-pixel picture stretched by less than half a pixel.
    const int w = static_cast<int>(std::lround(size.x)), h = static_cast<int>(std::lround(size.y));
    engine::Button* button =
        PictureButton(name, parent, ParentsArt::Button(w, h, color), anchor, position, size);
    engine::Text* text = Fill("Label", button->transform(), label,
                              {.fontSize = fontSize,
                               .alignment = engine::TextAnchor::MiddleCenter,
                               .fontStyle = engine::FontStyle::Bold,
                               .color = engine::Color::white()});
    // Centred on the face, above the button's darker lower edge.
    static_cast<engine::RectTransform*>(text->transform())->SetOffsetMin({8, size.y * 0.07f});
    // Negative, because the upper offset is measured from the parent's top right corner: -8 pulls
    // the right edge inwards. On a button 100 high the bottom edge rises by 7 and the top stays,
    // so the words sit 3.5 above the middle.
    static_cast<engine::RectTransform*>(text->transform())->SetOffsetMax({-8, 0});
    return button;
}

engine::Image* ParentsUI::Blocker(const std::string& name, engine::Transform* parent, float alpha) {
    engine::RectTransform* rect = SceneBuild::Stretch(name, parent);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite.texture = engine::Resources::LoadTexture(ParentsArt::Dim());
    // White keeps the dim picture's own colour, so alpha alone sets how strongly the screen behind
    // is darkened.
    image->color = engine::Color{1, 1, 1, alpha};
    return image;
}

void ParentsUI::Keypad(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 centre,
                       engine::Vector2 keySize, float gap, int fontSize,
                       const std::function<void(int)>& onKey, const engine::Object* owner,
                       float pictureScale) {
    // One picture path serves all ten keys. Only the picture grows with pictureScale, not the key:
    // a 100 × 80 key at scale 2 gets a 200 × 160 picture shown at 100 × 80, which stays sharp when
    // the pad is enlarged twice.
    const std::string keyPicture = ParentsArt::Key(static_cast<int>(std::lround(keySize.x * pictureScale)),
                                                   static_cast<int>(std::lround(keySize.y * pictureScale)));
    for (int digit = 0; digit <= 9; ++digit) {
        // 1-2-3 on the top row, 0 alone in the middle of the fourth.
        const int row = digit == 0 ? 3 : (digit - 1) / 3;
        // Digit 6 gives row (6 - 1) / 3 = 1 and column (6 - 1) % 3 = 2, the right end of the
        // second row. Zero needs its own case, since (0 - 1) % 3 is -1 in C++.
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        // Columns sit at -1, 0 and 1 steps from the centre and the four rows at 1.5, 0.5, -0.5 and
        // -1.5, which centres the block. With 100 × 100 keys and a gap of 10, digit 6 lands at
        // +110, +55 and digit 0 at 0, -165.
        const engine::Vector2 at{centre.x + static_cast<float>(column - 1) * (keySize.x + gap),
                                 centre.y + (1.5f - static_cast<float>(row)) * (keySize.y + gap)};
        engine::Button* key =
            PictureButton("Key" + std::to_string(digit), parent, keyPicture, anchor, at, keySize);
        engine::Text* label = Fill("Digit", key->transform(), std::to_string(digit),
                                   {.fontSize = fontSize,
                                    .alignment = engine::TextAnchor::MiddleCenter,
                                    .fontStyle = engine::FontStyle::Bold});
        static_cast<engine::RectTransform*>(label->transform())->SetOffsetMin({0, keySize.y * 0.07f});
        // The lambda holds its own copy of onKey, so the caller's function object may go away
        // after this call, but whatever it refers to must live as long as the keys can be tapped.
        key->onClick.Add([onKey, digit] { onKey(digit); }, owner);
    }
}

std::string ParentsUI::Copy(const std::string& section, const std::string& key) {
    // Checked on every call, so templates need no set-up step before asking for text. If loading
    // leaves the document null, the next call tries again.
    if (Globals::Copy.IsNull()) Globals::LoadCopy();
    return Globals::Copy[section][key].AsString();
}

engine::Vector2 ParentsUI::CanvasSize() {
    // A screen that reports zero width or height counts as one pixel, which keeps the scale above
    // zero for the divisions below.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    // Width and height weighed equally: the scale is the geometric mean of the two ratios.
    const float scale = std::sqrt((w / SceneBuild::REFERENCE_WIDTH) * (h / SceneBuild::REFERENCE_HEIGHT));
    // Dividing both sides by one scale keeps the screen's shape and gives the canvas the
    // reference's area. A 1920 × 1080 screen has ratios 1.5 and 1.35, a scale of about 1.423 and a
    // canvas of about 1349 × 759.
    return {w / scale, h / scale};
}
