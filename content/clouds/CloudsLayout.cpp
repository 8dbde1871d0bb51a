#include "content/clouds/CloudsLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/clouds/GameClouds.h"

using engine::Vector2;
using engine::Vector3;

namespace {
/// Landscape: the row of clouds below the middle, the middle one a little higher, leaving room
/// above for the characters (2.5 units tall at most, standing 0.9 above their cloud's centre)
/// and below for the lightning; the side ones low enough for a tall letter to stand under the back
/// button.
constexpr float LANDSCAPE_SIDE_Y = -1.65f;
constexpr float LANDSCAPE_MIDDLE_Y = -1.05f;
/// Portrait: a zigzag column, the top cloud on the right (away from the back button).
constexpr float PORTRAIT_X = 1.5f;
constexpr std::array<float, 3> PORTRAIT_Y = {2.3f, -1.0f, -4.3f};
/// A round stands this much less than a view's height above the previous one: the view's edges
/// hold nothing of a round.
constexpr float SPACING_SLACK = 0.3f;
}  // namespace

CloudsLayout::Placement CloudsLayout::Compute(int screenWidth, int screenHeight) {
    const int w = std::max(screenWidth, 1), h = std::max(screenHeight, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    Placement p;
    p.portrait = aspect < LANDSCAPE_MIN_ASPECT;
    if (!p.portrait) {
        const float needed = MIN_COLUMN_X + CLOUD_REACH + EDGE_MARGIN;
        p.orthographicSize = std::max(LANDSCAPE_SIZE, needed / aspect);
        const float halfWidth = p.orthographicSize * aspect;
        const float x = std::clamp(halfWidth - CLOUD_REACH - EDGE_MARGIN, MIN_COLUMN_X, MAX_COLUMN_X);
        p.clouds = {{{-x, LANDSCAPE_SIDE_Y}, {0, LANDSCAPE_MIDDLE_Y}, {x, LANDSCAPE_SIDE_Y}}};
    } else {
        p.orthographicSize = std::max(PORTRAIT_MIN_SIZE, PORTRAIT_MIN_HALF_WIDTH / aspect);
        p.clouds = {{{PORTRAIT_X, PORTRAIT_Y[0]}, {-PORTRAIT_X, PORTRAIT_Y[1]}, {PORTRAIT_X, PORTRAIT_Y[2]}}};
    }
    p.roundSpacing = std::max(MIN_ROUND_SPACING, 2 * p.orthographicSize - SPACING_SLACK);
    return p;
}

void CloudsLayout::Awake() {
    Apply();
}

void CloudsLayout::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Apply();
}

void CloudsLayout::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    const Placement p = Compute(width_, height_);
    if (engine::Camera* cam = camera.get()) cam->orthographicSize = p.orthographicSize;

    float before = p.roundSpacing;
    if (GameClouds* g = game.get()) {
        before = g->cameraRoundSpacing;
        g->cameraRoundSpacing = p.roundSpacing;
        // A camera standing at its round goes with it.
        if (engine::Camera* cam = camera.get()) {
            engine::Transform* t = cam->transform();
            const Vector3 at = t->localPosition();
            const float was = before * static_cast<float>(g->currentRoundID);
            if (g->currentRoundID > 0 && std::fabs(at.y - was) < 1e-3f)
                t->SetLocalPosition({at.x, p.roundSpacing * static_cast<float>(g->currentRoundID), at.z});
        }
    }
    for (size_t r = 0; r < rounds.size(); ++r) {
        if (engine::Transform* round = rounds[r].get()) {
            const Vector3 at = round->localPosition();
            round->SetLocalPosition({at.x, p.roundSpacing * static_cast<float>(r), at.z});
        }
        if (r >= clouds.size()) continue;
        for (size_t i = 0; i < clouds[r].size() && i < p.clouds.size(); ++i)
            if (engine::Transform* cloud = clouds[r][i].get()) {
                const Vector3 at = cloud->localPosition();
                cloud->SetLocalPosition({p.clouds[i].x, p.clouds[i].y, at.z});
            }
    }
    for (size_t i = 0; i < puffs.size() && i < puffPlaces.size(); ++i)
        if (engine::Transform* puff = puffs[i].get()) {
            const Vector3 at = puff->localPosition();
            puff->SetLocalPosition({puffPlaces[i].x, puffPlaces[i].y * p.roundSpacing, at.z});
        }
}
