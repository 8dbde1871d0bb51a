#pragma once
// ScreenShapeLayout: places UI rectangles one way on landscape screens and another on portrait
// ones, and again whenever the screen changes between the two. Each placement gives the anchor
// (a point of the parent, 0..1 each way) and the anchored position (reference pixels) for both
// shapes; a screen narrower than `portraitBelowAspect` (width / height) is portrait.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class RectTransform;
}

class ScreenShapeLayout : public engine::Component {
public:
    struct Placement {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 anchor;
        engine::Vector2 position;
        engine::Vector2 portraitAnchor;
        engine::Vector2 portraitPosition;
    };

    // --- Scene values --------------------------------------------------------------------------
    std::vector<Placement> placements;
    float portraitBelowAspect = 1;

    /// Whether the screen is portrait now.
    bool IsPortrait() const;
    /// Places every rectangle for the screen's shape now.
    void Apply();

    void OnEnable() override;
    void Update() override;

private:
    int width_ = 0, height_ = 0;
};
