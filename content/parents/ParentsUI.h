#pragma once
// ParentsUI: the building blocks the grown-ups' templates are written in — texts in Andika, dark
// grey by default; pictures of ParentsArt at a given size; buttons made of a picture and a label;
// keypads whose keys are named Key0 … Key9; copy texts by section and key. Sizes and positions
// are reference pixels, as in SceneBuild.
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/ui/TextRequest.h"

namespace engine {
class Button;
class Object;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ParentsUI {
public:
    struct TextStyle {
        int fontSize = 26;
        engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        engine::Color color = engine::Color::Hex(0x3A3F47);
        float lineSpacing = 1.15f;
    };

    /// A text filling a rectangle, wrapped inside it; it catches no touches.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& text,
                               const TextStyle& style);
    /// A text covering its parent.
    static engine::Text* Fill(const std::string& name, engine::Transform* parent, const std::string& text,
                              const TextStyle& style);
    /// An image of the picture at `texturePath`, stretched to `size`.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent,
                                  const std::string& texturePath, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size);
    /// A picture with a Button on it (slightly darker while pressed).
    static engine::Button* PictureButton(const std::string& name, engine::Transform* parent,
                                         const std::string& texturePath, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size);
    /// A rounded button of `color` with a centred white label.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent,
                                      const std::string& label, engine::Color color, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, int fontSize);
    /// A full-cover dimming blocker (dark, at `alpha`) that swallows touches.
    static engine::Image* Blocker(const std::string& name, engine::Transform* parent, float alpha);

    /// Ten keys "Key0" … "Key9" in rows 1-2-3, 4-5-6, 7-8-9 and 0 in the middle of a fourth, the
    /// block centred on `centre` of `parent`; each key calls `onKey` with its digit. The keys'
    /// picture is drawn `pictureScale` times larger (for a keypad shown scaled up).
    static void Keypad(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 centre,
                       engine::Vector2 keySize, float gap, int fontSize,
                       const std::function<void(int)>& onKey, const engine::Object* owner,
                       float pictureScale = 1);

    /// The copy document's text under section → key ("" when missing); loads the document when
    /// nothing has yet.
    static std::string Copy(const std::string& section, const std::string& key);

    /// The reference-pixel size of an overlay canvas on the current screen (SceneBuild::Canvas
    /// scales width and height equally): 1280 × 800 on a 1280 × 800 screen, 800 × 1280 on a
    /// portrait 800 × 1280 one.
    static engine::Vector2 CanvasSize();
};
