/*
 * Repositions a list of UI rectangles when the component is enabled and again when the screen's
 * size changes. Apply records the size it worked from, and Update compares that with the current
 * one, so frames without a resize cost two comparisons.
 */
#include "content/ScreenShapeLayout.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

bool ScreenShapeLayout::IsPortrait() const {
    const int h = engine::Screen::height();
    // Multiplying instead of dividing avoids a zero height. With the default 1, 800 × 1280 is
    // portrait, while a square screen counts as landscape.
    return h > 0 && static_cast<float>(engine::Screen::width()) < portraitBelowAspect * static_cast<float>(h);
}

void ScreenShapeLayout::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    const bool portrait = IsPortrait();
    for (const Placement& p : placements) {
        engine::RectTransform* rect = p.rect.get();
        if (!rect) continue;
        const engine::Vector2 anchor = portrait ? p.portraitAnchor : p.anchor;
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(portrait ? p.portraitPosition : p.position);
    }
}

void ScreenShapeLayout::OnEnable() {
    Apply();
}

void ScreenShapeLayout::Update() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Apply();
}
