#pragma once
// WorldOverlay: the UI of something that lives in the world (a character's game buttons) drawn
// as screen-space UI. The UI sits in an overlay canvas of its own (a separate root object, made
// by whoever builds this component); every frame its `anchor` is put where this object's world
// position (plus worldOffset) appears through the main camera.
//
// The overlay follows this component: shown while it is enabled and active, hidden otherwise,
// destroyed with it. It is deliberately no AlphaTarget: the UI inside animates itself, and an
// alpha tween of the world object must not leave it invisible.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class WorldOverlay : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The overlay canvas's root object.
    engine::Ref<engine::GameObject> overlay;
    /// Anchored at the canvas's bottom-left corner; moved to the world point.
    engine::Ref<engine::RectTransform> anchor;
    /// World units from this object's position to the point the UI stands at.
    engine::Vector3 worldOffset{};
    /// When set, the anchor is moved as little as needed to keep the rectangle contentMin ..
    /// contentMax (canvas units around the anchor) at least screenMargin inside the canvas.
    bool keepInside = false;
    engine::Vector2 contentMin{};
    engine::Vector2 contentMax{};
    float screenMargin = 8;
    /// Canvas units of the screen's top corners held by other buttons (width, height): content
    /// that reaches across a corner's width stays below it.
    engine::Vector2 topCorners{};

    /// Puts the anchor over the world point now (nothing without a main camera).
    void Place();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
