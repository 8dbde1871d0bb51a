#pragma once
// PaintCanvasTargetArea: how much of a rectangle of the PaintCanvas on the same object has been
// painted, as a whole percentage. It reports after every stroke (the canvas's PaintEndEvent) and,
// from Init on, every 1.5 seconds until StopChecking.
//
// A canvas pixel counts as painted when its stored alpha is not 0. `rect` is in canvas pixels,
// origin bottom-left, both ends inclusive: pixel (column, row) is inside when
// rect.x ≤ column ≤ rect.x + rect.width and rect.y ≤ row ≤ rect.y + rect.height, so a whole-number
// rectangle (x, y, w, h) inside the canvas covers (w + 1) × (h + 1) pixels. The part of the
// rectangle outside the canvas is not measured; a rectangle covering no pixel measures 0. The
// percentage is painted ÷ inside × 100 in single precision, truncated: 899 of 1000 is 89.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"

namespace engine {
class SpriteRenderer;
}

namespace Marrowind::Paint {

class PaintCanvas;

class PaintCanvasTargetArea : public engine::Component {
public:
    /// Seconds between the reports of the checking routine.
    static constexpr float CHECK_SECONDS = 1.5f;
    static inline const std::string DEBUG_OBJECT_NAME = "Debug Target Area";

    /// Every measurement, in percent.
    engine::Event<int> PercentCompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// The measured area; replaced by Init.
    engine::Rect rect{0, 0, 100, 100};
    /// Shows the area over the canvas when the scene starts (a development aid).
    bool debugDraw = false;
    engine::Color debugColor{1, 0, 0, 0.7f};
    engine::Color debugColorBG{0, 0, 0, 0.2f};

    // --- State ---------------------------------------------------------------------------------
    engine::Ref<engine::SpriteRenderer> debugSpriteRenderer;
    engine::Ref<PaintCanvas> canvas;
    engine::TexturePtr debugTexture;

    /// Measures `newRect` from now on and starts the checking routine (the first report comes
    /// CHECK_SECONDS later). Called once per game.
    void Init(const engine::Rect& newRect);
    /// Stops the checking routine; reports at stroke ends go on.
    void StopChecking();
    /// One measurement, reported to nobody.
    int CalculatePaintPercent() const;
    /// One measurement, reported through PercentCompleteEvent.
    void OnPaintEnd();
    /// Reports every CHECK_SECONDS until stopped.
    engine::Routine CheckPaintProgress();
    /// The debug overlay: a child object over the canvas showing the area.
    void CreateDebugTexture();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Marrowind::Paint
