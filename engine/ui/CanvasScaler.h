#pragma once
// CanvasScaler: chooses its Canvas's scale factor from the screen size, so a layout made for
// one reference resolution fits others.
//
// ScaleWithScreenSize + MatchWidthOrHeight blends the width ratio (match 0) and the height ratio
// (match 1) geometrically: factor = 2^lerp(log2(w / refW), log2(h / refH), match).
// Expand takes the smaller ratio (everything stays on screen), Shrink the larger.
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The factor for ConstantPixelSize.
    float scaleFactor = 1;
    /// Pixels the layout was made for (ScaleWithScreenSize).
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 = match the width, 1 = match the height.
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit for a screen of this size (1 for unusable settings, with a
    /// warning).
    float ComputeScaleFactor(Vector2 screenSize) const;

    void OnEnable() override;
};

}  // namespace engine
