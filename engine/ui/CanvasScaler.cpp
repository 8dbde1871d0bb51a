/*
 * Computes the scale factor that Canvas::UpdateLayout asks for, either fixed or from the ratios of
 * screen to reference size. Unusable settings give 1.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (scaleFactor > 0) return scaleFactor;
        Log::Warning("[CanvasScaler] Scale factor must be positive on '" + gameObject()->name() + "'");
        return 1;
    }
    // Positive sizes keep the divisions and the logarithms below defined.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        Log::Warning("[CanvasScaler] Reference resolution and screen size must be positive on '" +
                     gameObject()->name() + "'");
        return 1;
    }
    float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets opposite ratios cancel: w = 2 and h = 0.5 at match 0.5 give 1,
    // where a plain average would give 1.25.
    return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(w), std::log2(h), match));
}

void CanvasScaler::OnEnable() {
    // The canvas may have been laid out before this scaler was enabled, so it is fitted again now.
    if (Canvas* c = GetComponent<Canvas>()) c->UpdateLayout();
}

}  // namespace engine
