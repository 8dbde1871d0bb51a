#include "content/paint/PaintLayout.h"

#include <algorithm>
#include <cmath>

#include "content/SceneBuild.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using engine::Vector2;

namespace {

/// Screen pixels per canvas unit of the game screen (a reference of 1280 × 800, matched half on
/// the width and half on the height).
float CanvasScale(int width, int height) {
    const float w = static_cast<float>(width) / SceneBuild::REFERENCE_WIDTH;
    const float h = static_cast<float>(height) / SceneBuild::REFERENCE_HEIGHT;
    return std::sqrt(w * h);
}

}  // namespace

PaintLayout::Placement PaintLayout::Compute(int screenWidth, int screenHeight, Vector2 frameHalfSize) {
    const int w = std::max(screenWidth, 1), h = std::max(screenHeight, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    const float fw = frameHalfSize.x + EDGE_MARGIN, fh = frameHalfSize.y + EDGE_MARGIN;
    // The button's corner is this share of the view's height: c = k × half height.
    const float k = 2 * (BACK_BUTTON_INSET + BACK_BUTTON_ROOM) * CanvasScale(w, h) / static_cast<float>(h);

    Placement p;
    auto finish = [&](float half, Vector2 offset) {
        p.orthographicSize = half;
        p.offset = offset;
        const float c = k * half;
        p.keepOut = {-half * aspect + c, half - c};
    };
    // The frame centred: when its top-left corner is clear of the button, that is all.
    const float centred = std::max(fh, fw / aspect);
    const float c0 = k * centred;
    if (-fw >= -centred * aspect + c0 || fh <= centred - c0) {
        finish(centred, {});
        return p;
    }
    // Below the button: the view's height less the corner holds the frame; centred in what is
    // left, and only as far down as needed.
    const float below = std::max({2 * fh / std::max(2 - k, 0.01f), fw / aspect});
    // Right of the button: the view's width less the corner holds the frame.
    const float beside = std::max(fh, 2 * fw / std::max(2 * aspect - k, 0.01f));
    if (below <= beside) {
        const float c = k * below;
        finish(below, {0, std::min(0.0f, below - c - fh)});
    } else {
        const float c = k * beside;
        finish(beside, {std::max(0.0f, -beside * aspect + c + fw), 0});
    }
    return p;
}

void PaintLayout::Awake() {
    Apply();
}

void PaintLayout::LateUpdate() {
    if (engine::Screen::width() != width_ || engine::Screen::height() != height_) Apply();
}

void PaintLayout::Apply() {
    width_ = engine::Screen::width();
    height_ = engine::Screen::height();
    const Placement p = Compute(width_, height_, frameHalfSize);
    if (engine::Camera* cam = camera.get()) cam->orthographicSize = p.orthographicSize;
    if (engine::Transform* holder = frameHolder.get())
        holder->SetLocalPosition({home.x + p.offset.x, home.y + p.offset.y, holder->localPosition().z});
}
