#pragma once
// TitleCharacter: one of the two letter characters on the title screen's meadow, on the object
// that stands it there (its "stand"). The figure below the stand idles (breathing and blinking
// come with the figure; every few seconds it waves) and hops when its tap area is pressed.
//
// The stand fits the figure to the window whenever the stand is shown and whenever the screen
// changes size: the figure stays on the ground, inside the view, clear of every rectangle in
// `keepClear` (the logo and the title's buttons, at their full and pulsing size), as large as
// fits up to its row size. It tries each scale from full size down, and at the largest that fits
// puts the figure in the middle of the room it has on its side of the screen. The figure itself
// keeps its local position (the title screen puts it at its start position): the stand moves and
// scales so that the figure's start position lands on the fitted spot.
//
// Units: world units for the figure and the view, screen pixels for the UI rectangles.
#include <random>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Animation;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

class TitleCharacter : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The figure (the title screen's characterA or characterB) and its clip player.
    engine::Ref<engine::GameObject> figure;
    /// Its clips are named after its object: "<name>@idle", "<name>@wave".
    engine::Ref<engine::Animation> player;
    /// -1: the left part of the screen; 1: the right part.
    int side = -1;
    /// Where the left part ends and the right one begins, as a share of the view's width.
    float split = 0.5f;
    /// The figure's size at full scale: width across its feet and arms, height to its head top.
    engine::Vector2 figureSize{2.4f, 2.8f};
    /// Where the camera looks from while the title is shown (the view's centre).
    engine::Vector2 viewCentre{0, 0};
    /// The UI the figure keeps clear of, and the canvas they are in.
    std::vector<engine::Ref<engine::RectTransform>> keepClear;
    engine::Ref<engine::Canvas> canvas;
    /// The UI rectangles count this much larger (1: the pictures' own size, which holds a button's
    /// shadow and its pulse).
    float keepClearScale = 1;
    /// World units kept free between the figure and the view's edges, and between it and the UI.
    float margin = 0.25f;
    float gap = 0.1f;
    /// Smallest scale tried; below it the figure stands at this scale anyway.
    float minScale = 0.45f;
    /// Seconds between waves, drawn from this range.
    float waveIntervalMin = 6;
    float waveIntervalMax = 11;
    /// The hop on a tap: height in world units (at full scale) and seconds up.
    float hopHeight = 0.6f;
    float hopSeconds = 0.18f;

    /// The fitted scale and the world point the figure's start position lands on.
    float FittedScale() const { return fittedScale_; }
    engine::Vector3 FittedPoint() const { return fittedPoint_; }

    /// Fits the stand to the current screen now.
    void Fit();
    /// A little jump of the figure, with a squash on the way down.
    void Hop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void PlayIdle();
    float ClearSignature() const;
    void ScheduleWave();

    std::minstd_rand random_;
    /// The figure was shown last frame (its idle has started).
    bool shown_ = false;
    bool hopping_ = false;
    /// Seconds to the next wave, and left of the wave playing.
    float nextWave_ = 0;
    float waveLeft_ = 0;
    int fittedWidth_ = 0, fittedHeight_ = 0;
    engine::Vector3 fittedStart_{};
    /// Where the UI to keep clear of stood at the last fit.
    float fittedClearSignature_ = 0;
    float fittedScale_ = 1;
    engine::Vector3 fittedPoint_{};
};
