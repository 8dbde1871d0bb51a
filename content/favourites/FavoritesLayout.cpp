/*
 * Computes where the heart and the five spawn points go for a given window size, then moves the
 * scene's objects there. Compute is a pure function of the pixel size; Apply feeds it the current
 * screen, sets the camera and transforms, and shifts items already in play. Awake applies the
 * layout once, and LateUpdate repeats it when the remembered width or height no longer matches the
 * screen.
 */
#include "content/favourites/FavoritesLayout.h"

#include <algorithm>
#include <cmath>

#include "characters/RandomMovement.h"
#include "content/SceneBuild.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "minigames/favourites/DragItem.h"

using engine::Vector2;
using engine::Vector3;

namespace {

/// Heart's centre above the view's centre, and the rows around it.
constexpr float LANDSCAPE_HEART_Y = 0.5f;
constexpr float LANDSCAPE_HIGH_Y = 1.6f;
constexpr float LANDSCAPE_LOW_Y = -1.75f;
constexpr float PORTRAIT_HEART_Y = 0.2f;
// Unlike the landscape rows, which are heights from the view's centre, these two are distances
// from the heart: the rows want to stand at 0.2 + 3.3 = 3.5 and 0.2 - 3.4 = -3.2.
constexpr float PORTRAIT_ABOVE = 3.3f;
constexpr float PORTRAIT_BELOW = 3.4f;
constexpr float PORTRAIT_TOP_X = 1.75f;
constexpr float PORTRAIT_BOTTOM_X = 2.6f;
/// Space left between an item and the back button's corner.
constexpr float KEEP_OUT_GAP = 0.05f;

/// Screen pixels per canvas unit of the game screen (a reference of 1280 × 800, matched half on
/// the width and half on the height).
float CanvasScale(int width, int height) {
    const float w = static_cast<float>(width) / SceneBuild::REFERENCE_WIDTH;
    const float h = static_cast<float>(height) / SceneBuild::REFERENCE_HEIGHT;
    // The geometric mean of the two ratios is what an even width and height match gives: ratios of
    // 2 and 1 yield about 1.41, not 1.5.
    return std::sqrt(w * h);
}

/// The highest an item at `x` may stand so that it stays clear of the back button's corner.
float BelowKeepOut(float x, float wantedY, Vector2 keepOut) {
    // Tests the item's left edge, not its centre, against the corner's right side.
    const bool underCorner = x - FavoritesLayout::ITEM_REACH < keepOut.x;
    if (!underCorner) return wantedY;
    return std::min(wantedY, keepOut.y - FavoritesLayout::ITEM_REACH - KEEP_OUT_GAP);
}

}  // namespace

FavoritesLayout::Placement FavoritesLayout::Compute(int screenWidth, int screenHeight) {
    // Raising both to at least 1 keeps the divisions below defined for a window of zero size.
    const int w = std::max(screenWidth, 1), h = std::max(screenHeight, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    Placement p;
    p.portrait = aspect < LANDSCAPE_MIN_ASPECT;
    // Below an aspect of about 0.74 the width decides: 800 × 1280 has aspect 0.625, so the size
    // becomes 4 / 0.625 = 6.4 and the half width exactly 4.
    p.orthographicSize =
        p.portrait ? std::max(PORTRAIT_MIN_SIZE, PORTRAIT_MIN_HALF_WIDTH / aspect) : LANDSCAPE_SIZE;
    const float halfHeight = p.orthographicSize, halfWidth = halfHeight * aspect;
    const float unitsPerPixel = 2 * halfHeight / static_cast<float>(h);
    const float corner = (BACK_BUTTON_INSET + BACK_BUTTON_ROOM) * CanvasScale(w, h) * unitsPerPixel;
    p.keepOut = {-halfWidth + corner, halfHeight - corner};
    const float sideLimit = halfWidth - EDGE_MARGIN - ITEM_REACH;

    if (!p.portrait) {
        p.heart = {0, LANDSCAPE_HEART_Y};
        const float x = std::min(sideLimit, MAX_COLUMN_X);
        // At 1280 × 800 the corner is 1.64 units, so keepOut is (-4.76, 2.36) and x is 5. The left
        // item's edge at -6.25 lies under the corner, which lowers it from 1.6 to 2.36 - 1.25 -
        // 0.05 = 1.06. The right item takes the same height to keep the row level.
        const float highLeft = BelowKeepOut(-x, LANDSCAPE_HIGH_Y, p.keepOut);
        p.spawns = {{{-x, highLeft},
                     {x, highLeft},
                     {-x, LANDSCAPE_LOW_Y},
                     {x, LANDSCAPE_LOW_Y},
                     {0, -halfHeight + EDGE_MARGIN + ITEM_REACH}}};
    } else {
        p.heart = {0, PORTRAIT_HEART_Y};
        const float top = std::min(PORTRAIT_HEART_Y + PORTRAIT_ABOVE, halfHeight - EDGE_MARGIN - ITEM_REACH);
        const float topLeft = BelowKeepOut(-PORTRAIT_TOP_X, top, p.keepOut);
        const float bottomX = std::min(PORTRAIT_BOTTOM_X, sideLimit);
        const float bottom = PORTRAIT_HEART_Y - PORTRAIT_BELOW;
        p.spawns = {{{-PORTRAIT_TOP_X, topLeft},
                     {PORTRAIT_TOP_X, topLeft},
                     {-bottomX, bottom},
                     {0, bottom},
                     {bottomX, bottom}}};
    }
    return p;
}

void FavoritesLayout::Awake() {
    Apply();
}

void FavoritesLayout::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Apply();
}

void FavoritesLayout::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    const Placement p = Compute(width_, height_);
    if (engine::Camera* cam = camera.get()) cam->orthographicSize = p.orthographicSize;

    for (const auto& entry : {heart, dropArea, celebration}) {
        if (engine::Transform* t = entry.get()) {
            // Only x and y follow the heart; z is kept because the scene sets the drop area in
            // front of the items.
            const Vector3 at = t->localPosition();
            t->SetLocalPosition({p.heart.x, p.heart.y, at.z});
        }
    }
    for (size_t i = 0; i < spawns.size() && i < p.spawns.size(); ++i) {
        engine::Transform* spawn = spawns[i].get();
        if (!spawn) continue;
        // The shift is the difference of world positions before and after the move, so it must be
        // read before SetLocalPosition.
        const Vector3 before = spawn->position();
        spawn->SetLocalPosition({p.spawns[i].x, p.spawns[i].y, spawn->localPosition().z});
        const Vector3 delta = spawn->position() - before;
        if (delta.sqrMagnitude() == 0) continue;
        // The items standing there keep their place relative to it.
        for (engine::Transform* child : spawn->children()) {
            if (DragItem* item = child->GetComponent<DragItem>()) {
                item->startPosition = item->startPosition + delta;
                // A held item keeps its current destPosition, while its startPosition moves with
                // the spawn point either way.
                if (!item->IsHeld()) item->destPosition = item->destPosition + delta;
            }
            if (RandomMovement* drift = child->GetComponent<RandomMovement>()) {
                // Start and destination shift by the same amount, so the drift's offset from its
                // centre is unchanged.
                drift->startPosition = drift->startPosition + delta;
                drift->destination = drift->destination + delta;
            }
        }
    }
}
