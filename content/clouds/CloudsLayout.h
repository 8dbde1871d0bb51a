#pragma once
// CloudsLayout: lays the clouds game out for the window it has, and again whenever the window
// changes size. It sets the game camera's size, the spacing of the rounds (the game's
// cameraRoundSpacing and the rounds' heights), where the three clouds of every round stand, and
// where the far puffs of the sky float. World units, in the game's own space:
//
//   landscape (width ≥ 1.2 × height)       portrait (narrower)
//                                                    cloud
//                 cloud                         cloud
//        cloud             cloud                     cloud
//
// Every cloud at its swollen size, its character standing on it (heads included) and its lightning
// stay on screen, clear of the game screen's back button in the top-left corner. Rounds stand at
// least a view's height apart, so a round never shows in the view of another: 7.7 units (the
// game's default) on a 1280 × 800 screen.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class GameClouds;

class CloudsLayout : public engine::Component {
public:
    static constexpr int CLOUDS_PER_ROUND = 3;

    // --- Measures (world units) ---------------------------------------------------------------
    /// Half the view's height in landscape (100 pixels per unit on a 1280 × 800 screen).
    static constexpr float LANDSCAPE_SIZE = 4;
    static constexpr float LANDSCAPE_MIN_ASPECT = 1.2f;
    /// Portrait views are at least this tall (half height) and this wide (half width).
    static constexpr float PORTRAIT_MIN_SIZE = 6.6f;
    static constexpr float PORTRAIT_MIN_HALF_WIDTH = 3.4f;
    /// Half the width of a cloud at its swollen size with its rainbow, and the clearance kept from
    /// the edges.
    static constexpr float CLOUD_REACH = 2.1f;
    static constexpr float EDGE_MARGIN = 0.15f;
    /// The side clouds of a landscape row stand at most this far from the middle one, and at
    /// least MIN_COLUMN_X (closer would crowd the characters).
    static constexpr float MAX_COLUMN_X = 4.2f;
    static constexpr float MIN_COLUMN_X = 3.9f;
    /// The game's default spacing of the rounds, kept wherever a view fits it.
    static constexpr float MIN_ROUND_SPACING = 7.7f;

    struct Placement {
        bool portrait = false;
        float orthographicSize = LANDSCAPE_SIZE;
        float roundSpacing = MIN_ROUND_SPACING;
        /// Round-local positions of the clouds, in scene order.
        std::array<engine::Vector2, CLOUDS_PER_ROUND> clouds{};
    };
    /// Where everything goes on a screen of this many pixels.
    static Placement Compute(int screenWidth, int screenHeight);

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Camera> camera;
    engine::Ref<GameClouds> game;
    /// The rounds' objects, bottom first, and each round's clouds in scene order.
    std::vector<engine::Ref<engine::Transform>> rounds;
    std::vector<std::vector<engine::Ref<engine::Transform>>> clouds;
    /// The far puffs, and where each floats: x in world units, y in rounds (1 = one spacing up).
    std::vector<engine::Ref<engine::Transform>> puffs;
    std::vector<engine::Vector2> puffPlaces;

    /// Lays out for the current screen now.
    void Apply();

    void Awake() override;
    void LateUpdate() override;

private:
    int width_ = 0, height_ = 0;
};
