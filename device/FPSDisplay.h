#pragma once
// FPSDisplay: a frame-rate readout in the top-left corner, over everything else on screen
// ("60 fps (17 ms)"), for developers (the game shows it with --fps).
//
// When the scene starts it lays the readout out for the screen: h = screen height × 2 / 100
// (whole pixels), the label's rectangle is (5, 2) from the top-left corner, the screen's width
// wide and h high, in text of h pixels, upper-left aligned, in a soft grey. Every frame the
// smoothed frame time moves a tenth of the way to the last frame's time; the label shows it as
// frames a second and milliseconds. The label is a Text on an overlay canvas of its own, a child
// of this object, sorted above every other canvas.
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/ui/TextRequest.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
public:
    /// How the label is drawn.
    struct Style {
        engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
        /// Pixels.
        int fontSize = 0;
        engine::Color textColor{0.3f, 0.3f, 0.3f, 0.9f};
    };
    /// Above every canvas of the game.
    static constexpr int SORTING_ORDER = 32767;
    /// The label's box is this many times the rectangle's height, so no glyph is cut off.
    static constexpr float LABEL_OVERFLOW = 1.5f;

    /// Seconds: the smoothed frame time.
    float deltaTime = 0;
    /// Screen pixels, origin top-left, y down: where the label is drawn. Set when the scene starts.
    engine::Rect rect;
    /// Set when the scene starts.
    Style style;

    /// "{fps} fps ({ms} ms)" for a frame time in seconds, each rounded to a whole number.
    static std::string FormatReadout(float frameSeconds);
    /// The label's text element (null before the scene starts).
    engine::Text* label() const { return label_.get(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> label_;
};
