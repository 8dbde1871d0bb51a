#pragma once
// FavoritesLayout: lays the favourites game out for the window it has, and again whenever the
// window changes size. It sets the game camera's size and places the heart (with its drop area
// and the celebration) and the five spawn points, in world units relative to the game's world
// origin:
//
//   landscape (width ≥ 1.2 × height)      portrait (narrower)
//     item  .   .   .  item                   item     item
//     .      ( heart )     .                    ( heart )
//     item  .   .   .  item                 item   item   item
//            item
//
// Every item, at its largest (pressed, drifted), and the heart at its fullest growth stay on
// screen, clear of each other and of the game screen's back button in the top-left corner. The
// side columns never stand farther than MAX_COLUMN_X from the heart, so on a very wide screen
// every item stays within a short drag.
//
// An item already in play keeps up with its spawn point when the layout changes: its start
// point and drift centre move with it.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class FavoritesLayout : public engine::Component {
public:
    static constexpr int SPAWN_COUNT = 5;

    // --- Measures (world units) ---------------------------------------------------------------
    /// Half the view's height in landscape (100 pixels per unit on a 1280 × 800 screen).
    static constexpr float LANDSCAPE_SIZE = 4;
    /// Widths from this aspect ratio on are laid out in landscape.
    static constexpr float LANDSCAPE_MIN_ASPECT = 1.2f;
    /// Portrait views are at least this tall (half height) and this wide (half width).
    static constexpr float PORTRAIT_MIN_SIZE = 5.4f;
    static constexpr float PORTRAIT_MIN_HALF_WIDTH = 4.0f;
    /// The farthest an item's edge reaches from its spawn point: half its picture at the press
    /// scale, plus its drift.
    static constexpr float ITEM_REACH = 1.25f;
    /// Clearance kept from the screen's edges.
    static constexpr float EDGE_MARGIN = 0.15f;
    static constexpr float MAX_COLUMN_X = 5.8f;
    /// The back button: its centre this many canvas units in from the top-left corner, plus the
    /// room it takes (its radius and a margin), scaled as the game screen's canvas is.
    static constexpr float BACK_BUTTON_INSET = 84;
    static constexpr float BACK_BUTTON_ROOM = 80;

    struct Placement {
        bool portrait = false;
        /// The camera's orthographic size (half the view's height).
        float orthographicSize = LANDSCAPE_SIZE;
        engine::Vector2 heart;
        std::array<engine::Vector2, SPAWN_COUNT> spawns{};
        /// The corner kept free for the back button: x from the left edge to keepOut.x, y from
        /// keepOut.y to the top edge.
        engine::Vector2 keepOut;
    };
    /// Where everything goes on a screen of this many pixels.
    static Placement Compute(int screenWidth, int screenHeight);

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Camera> camera;
    /// Placed at the heart's point, in this order: the heart, its drop area, the celebration.
    engine::Ref<engine::Transform> heart;
    engine::Ref<engine::Transform> dropArea;
    engine::Ref<engine::Transform> celebration;
    /// The spawn points, in layout order (the game shuffles its own list).
    std::vector<engine::Ref<engine::Transform>> spawns;

    /// Lays out for the current screen now.
    void Apply();

    void Awake() override;
    void LateUpdate() override;

private:
    int width_ = 0, height_ = 0;
};
