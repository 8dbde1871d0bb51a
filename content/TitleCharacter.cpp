/*
 * Fits a title figure into the free part of the screen and runs its idle, wave and hop. Update
 * drives it: it calls Fit when the screen, the figure's start x or the UI has moved, starts the
 * idle on the first shown frame, and counts down to the next wave; LateUpdate returns to the idle
 * when the wave is over. Fit moves and scales only the stand, while Hop moves the figure inside
 * it, so the two work on different transforms.
 */
#include "content/TitleCharacter.h"

#include <algorithm>

#include "characters/BodyAnimation.h"
#include "core/Enums.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        // Strict comparisons: boxes that merely touch along an edge do not overlap.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

/// Scales tried, from full size down, and x positions tried across the figure's half.
constexpr float SCALE_STEP = 0.025f;
constexpr int X_STEPS = 120;
/// The squash on landing: x and y scale at the bottom of the hop, and its seconds.
const engine::Vector3 SQUASH{1.12f, 0.88f, 1};
constexpr float SQUASH_SECONDS = 0.09f;

}  // namespace

void TitleCharacter::Awake() {
    // Each side its own sequence, so the two never wave in step and the engine's draws stay the
    // game's own.
    random_.seed(side < 0 ? 11u : 29u);
}

void TitleCharacter::OnEnable() {
    // No usable screen has size zero, so Update's comparison is bound to differ.
    fittedWidth_ = fittedHeight_ = 0;  // fit again on the next frame
}

void TitleCharacter::OnDisable() {
    // Makes the next showing count as a first one, which restarts the idle and draws a new wait.
    shown_ = false;
}

void TitleCharacter::Update() {
    engine::GameObject* go = figure.get();
    const bool shown = go && go->activeInHierarchy();
    if (!shown) {
        shown_ = false;
        return;
    }
    const engine::Vector3 start = go->transform()->localPosition();
    // Only x of the start is compared, because a hop changes y and would otherwise cause a refit
    // on each of its frames.
    if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_ || !shown_ ||
        start.x != fittedStart_.x || ClearSignature() != fittedClearSignature_)
        Fit();
    if (!shown_) {
        shown_ = true;
        PlayIdle();
        ScheduleWave();
        return;
    }
    nextWave_ -= engine::Time::deltaTime();
    if (nextWave_ > 0) return;
    // The next wait is drawn before the checks below, so a wave skipped for a hop or a missing
    // clip is dropped until the next interval rather than retried every frame.
    ScheduleWave();
    engine::Animation* clips = player.get();
    if (!clips || hopping_) return;
    const std::string wave = BodyAnimation::ClipName(*clips->gameObject(), Enums::CharacterAnimations::Wave);
    if (!clips->GetState(wave)) return;
    clips->Play(wave);
    waveLeft_ = clips->GetClipLength(wave);
}

void TitleCharacter::LateUpdate() {
    if (waveLeft_ <= 0) return;
    waveLeft_ -= engine::Time::deltaTime();
    if (waveLeft_ <= 0) PlayIdle();
}

// Folds the rectangles' positions into one number, so that Update can notice movement without
// storing them all. The weight k grows even past a null entry, which keeps each rectangle's weight
// tied to its place in the list. For example, (100, 200) then (50, 10) give 1 × 700 + 2 × 80 =
// 860.
float TitleCharacter::ClearSignature() const {
    float sum = 0, k = 1;
    for (const auto& ref : keepClear) {
        if (const engine::RectTransform* rect = ref.get()) {
            const engine::Vector3 p = rect->position();
            sum += k * (p.x + 3 * p.y);
        }
        k += 1;
    }
    return sum;
}

void TitleCharacter::PlayIdle() {
    engine::Animation* clips = player.get();
    if (!clips) return;
    const std::string idle = BodyAnimation::ClipName(*clips->gameObject(), Enums::CharacterAnimations::Idle);
    if (clips->GetState(idle)) clips->Play(idle);
}

void TitleCharacter::ScheduleWave() {
    // The distribution requires its lower bound not to exceed the upper; a maximum set below the
    // minimum is raised to it, giving a fixed wait.
    std::uniform_real_distribution<float> wait(waveIntervalMin, std::max(waveIntervalMin, waveIntervalMax));
    nextWave_ = wait(random_);
}

void TitleCharacter::Hop() {
    engine::GameObject* go = figure.get();
    // One hop at a time: a second one started in mid-air would take its current height for the
    // ground.
    if (!go || !go->activeInHierarchy() || hopping_) return;
    hopping_ = true;
    const float ground = go->transform()->localPosition().y;
    engine::Ref<TitleCharacter> self = this;
    engine::Ref<engine::GameObject> body = go;
    // The height is in the stand's local units, so the hop shrinks with the figure: 0.6 at a stand
    // scale of 0.5 rises 0.3 world units. Each following stage starts from the previous one's
    // completion and looks both objects up again, stopping if either is gone.
    engine::Tween::MoveLocalY(go, ground + hopHeight, hopSeconds)
        .SetEase(engine::EaseType::EaseOutQuad)
        .SetOnComplete([self, body, ground] {
            TitleCharacter* me = self.get();
            engine::GameObject* b = body.get();
            if (!me || !b) return;
            engine::Tween::MoveLocalY(b, ground, me->hopSeconds)
                .SetEase(engine::EaseType::EaseInQuad)
                .SetOnComplete([self, body] {
                    TitleCharacter* me2 = self.get();
                    engine::GameObject* b2 = body.get();
                    if (!me2 || !b2) return;
                    engine::Tween::Scale(b2, SQUASH, SQUASH_SECONDS)
                        .SetEase(engine::EaseType::EaseOutQuad)
                        .SetLoopPingPong(1)
                        .SetOnComplete([self] {
                            if (TitleCharacter* me3 = self.get()) me3->hopping_ = false;
                        });
                });
        });
}

void TitleCharacter::Fit() {
    engine::GameObject* go = figure.get();
    const engine::Camera* camera = engine::Camera::main();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Returns before anything is recorded, so when the camera is not there yet the stored values
    // still differ and Update tries again on the next frame.
    if (!go || !camera || w <= 0 || h <= 0 || camera->orthographicSize <= 0) return;
    fittedWidth_ = w;
    fittedHeight_ = h;
    const engine::Vector3 start = go->transform()->localPosition();
    fittedStart_ = start;
    fittedClearSignature_ = ClearSignature();

    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(w) / static_cast<float>(h);
    // The view is twice the orthographic size high. On a 1280 × 800 screen with size 5 that gives
    // 80 pixels per unit and a half width of 8, so a UI element centred at pixel x = 960 lies (960
    // − 640) / 80 = 4 units right of the view's centre.
    const float pixelsPerUnit = static_cast<float>(h) / (2 * halfHeight);
    const Box view{viewCentre.x - halfWidth, viewCentre.y - halfHeight, viewCentre.x + halfWidth,
                   viewCentre.y + halfHeight};

    // The UI at its full size (the elements may be animating in from nothing).
    engine::Canvas* ui = canvas.get();
    // The layout must be current before the scale factor and the rectangles' positions are read
    // below.
    if (ui) ui->UpdateLayout();
    const float uiScale = ui && ui->scaleFactor > 0 ? ui->scaleFactor : 1.0f;
    std::vector<Box> clear;
    for (const auto& ref : keepClear) {
        const engine::RectTransform* rect = ref.get();
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 centre = rect->position();
        const engine::Vector2 half = rect->sizeDelta() * (0.5f * uiScale * keepClearScale);
        const float x = viewCentre.x + (centre.x - static_cast<float>(w) / 2) / pixelsPerUnit;
        const float y = viewCentre.y + (centre.y - static_cast<float>(h) / 2) / pixelsPerUnit;
        const float hx = half.x / pixelsPerUnit, hy = half.y / pixelsPerUnit;
        // The gap is added here, once, so that the test against these boxes can be a plain
        // overlap.
        clear.push_back({x - hx - gap, y - hy - gap, x + hx + gap, y + hy + gap});
    }

    const float ground = start.y;
    // The figure's part of the screen runs from its outer edge to the split.
    const float outer = side < 0 ? view.left : view.right;
    const float inner = view.left + (view.right - view.left) * split;
    // Tests the figure standing on the ground, centred at x, at scale s: inside the view's
    // margins, on its own side of the split and clear of all the UI boxes.
    auto fits = [&](float x, float s) {
        const Box box{x - s * figureSize.x / 2, ground, x + s * figureSize.x / 2, ground + s * figureSize.y};
        if (box.left < view.left + margin || box.right > view.right - margin) return false;
        if (side < 0 ? box.right > inner - gap : box.left < inner + gap) return false;
        if (box.top > view.top - margin) return false;
        return std::none_of(clear.begin(), clear.end(), [&](const Box& c) { return c.Overlaps(box); });
    };

    // The result if no scale fits: the smallest one, pressed against the outer margin on the
    // figure's side.
    float bestScale = minScale;
    float bestX = side < 0 ? view.left + margin + minScale * figureSize.x / 2
                           : view.right - margin - minScale * figureSize.x / 2;
    // Going from large to small, the first scale with any room is the largest that fits. The small
    // tolerance keeps rounding in the repeated subtraction from skipping minScale itself.
    for (float s = 1; s >= minScale - 1e-4f; s -= SCALE_STEP) {
        // Finds the longest unbroken run of fitting positions, since UI boxes can split the room
        // into several. On a tie the run nearer the outer edge stays, because a later one must be
        // strictly longer.
        int runStart = -1, bestRunStart = -1, bestRunLength = 0;
        for (int k = 0; k <= X_STEPS; ++k) {
            const float x = outer + (inner - outer) * static_cast<float>(k) / X_STEPS;
            if (fits(x, s)) {
                if (runStart < 0) runStart = k;
                if (k - runStart + 1 > bestRunLength) {
                    bestRunLength = k - runStart + 1;
                    bestRunStart = runStart;
                }
            } else {
                runStart = -1;
            }
        }
        if (bestRunLength > 0) {
            // The centre of the run, which may fall between two steps: positions 10 to 20 have
            // length 11 and give 10 + 10 / 2 = 15.
            const float middle = static_cast<float>(bestRunStart) + static_cast<float>(bestRunLength - 1) / 2;
            bestScale = s;
            bestX = outer + (inner - outer) * middle / X_STEPS;
            break;
        }
    }

    fittedScale_ = bestScale;
    fittedPoint_ = {bestX, ground, start.z};
    transform()->SetLocalScale({bestScale, bestScale, bestScale});
    // Offsets the stand so that the scaled start lands on the fitted point. With start x −4, scale
    // 0.5 and fitted x −3, the stand goes to −3 + 2 = −1, and the figure appears at −1 + 0.5 × −4
    // = −3.
    transform()->SetPosition(fittedPoint_ - start * bestScale);
}
