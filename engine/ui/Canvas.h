#pragma once
// Canvas: the root of a screen-space overlay UI. Its object must be created with a
// RectTransform (GameObject::Create<RectTransform>("Canvas")); the canvas then covers the whole
// screen: its rect is the screen size divided by the scale factor, and its world space is screen
// pixels. Canvases draw over every camera, in increasing sortingOrder (ties: hierarchy order);
// inside a canvas, objects draw in hierarchy order, so later siblings are on top. A canvas inside
// another canvas is laid out and drawn as part of its root.
//
// The canvas follows the screen size and its CanvasScaler when enabled, every Update, and before
// each draw and raycast.
#include <vector>

#include "engine/Component.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    /// Screen pixels per canvas unit. Written by the CanvasScaler when there is one.
    float scaleFactor = 1;

    /// Null (with a warning, once) when the object has a plain Transform.
    RectTransform* rectTransform() const;
    /// No Canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;

    /// Fits a root canvas to the screen and its scaler now.
    void UpdateLayout();

    /// Enabled graphics of this canvas's active subtree, bottom first.
    std::vector<Graphic*> GetGraphicsInDrawOrder() const;
    /// Enabled root canvases of the loaded scenes, bottom first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    void OnEnable() override;
    void Update() override;

private:
    mutable bool warnedTransform_ = false;
};

}  // namespace engine
