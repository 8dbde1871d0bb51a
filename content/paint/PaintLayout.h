#pragma once
// PaintLayout: fits the paint game's picture frame to the window it has, and again whenever the
// window changes size. It sets the game camera's size so that the whole frame is on screen with
// a small margin, as large as it can be, and moves the frame's holder just enough to keep the
// picture clear of the game screen's back button in the top-left corner: down below it, or to
// the right of it, whichever leaves the frame bigger.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class PaintLayout : public engine::Component {
public:
    /// Clearance kept between the frame and the screen's edges, world units.
    static constexpr float EDGE_MARGIN = 0.15f;
    /// The back button's corner: its centre this many canvas units in from the top-left corner,
    /// plus the room it takes, scaled as the game screen's canvas is.
    static constexpr float BACK_BUTTON_INSET = 84;
    static constexpr float BACK_BUTTON_ROOM = 80;

    struct Placement {
        /// The camera's orthographic size (half the view's height).
        float orthographicSize = 1;
        /// Where the frame's centre stands, relative to the camera's axis.
        engine::Vector2 offset;
        /// The corner kept free for the back button: x from the left edge to keepOut.x, y from
        /// keepOut.y to the top edge.
        engine::Vector2 keepOut;
    };
    /// Where the frame goes on a screen of this many pixels, for a frame of `frameHalfSize`
    /// (half its width and height, world units).
    static Placement Compute(int screenWidth, int screenHeight, engine::Vector2 frameHalfSize);

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Camera> camera;
    /// The object that carries the frame; moved in its parent's space, its z kept.
    engine::Ref<engine::Transform> frameHolder;
    /// The frame holder's place with no offset.
    engine::Vector2 home;
    engine::Vector2 frameHalfSize{1, 1};

    /// Lays out for the current screen now.
    void Apply();

    void Awake() override;
    void LateUpdate() override;

private:
    int width_ = 0, height_ = 0;
};
