#pragma once
// VideoTrailer: the game trailer's pop-up (the title's film button). A dimmed background, a card
// and a video frame pop in; once the frame is in, `videoQuad` (which carries the video) is
// switched on. The store link becomes usable after storeButtonDelay seconds — about the length
// of the trailer — and opens the sum gate; a correct sum opens the sibling app's store page and
// removes the pop-up 0.4 s later. Reports TRAILER_OPENED when it starts, TRAILER_COMPLETED when
// the store link becomes usable (only if the pop-up still exists then), TRAILER_CLOSED,
// TRAILER_LINK_CLICK and TRAILER_PARENT_GATE_SUCCESS.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class ParentGateMathsSum;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Routine;
}  // namespace engine

class VideoTrailer : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    engine::Ref<engine::Image> backgroundImage;
    /// Background card and video frame, each with a CanvasGroup.
    engine::Ref<engine::RectTransform> bg;
    engine::Ref<engine::RectTransform> frame;
    engine::Ref<engine::RectTransform> buyBtn;
    /// Carries the video; active while the video is to run.
    engine::Ref<engine::GameObject> videoQuad;
    /// Seconds of the opening and closing animations.
    float transitionDuration = 0.6f;
    std::string soundPop;
    engine::Ref<engine::Button> storeLinkButton;
    float storeButtonDelay = 38;
    /// The sum gate, a hidden child of the pop-up, and the scale it opens to.
    engine::Ref<ParentGateMathsSum> parentGateMathsSum;
    engine::Vector3 gateOpenScale = engine::Vector3::one();

    // --- State -----------------------------------------------------------------------------
    /// backgroundImage's alpha in the template, taken at creation.
    float bgAlpha = 1;

    // --- Handlers bound in the scene -------------------------------------------------------
    void ClickClose();
    void OnClick_OpenStoreLink();
    /// The gate's own close: the gate shrinks away and the store link comes back.
    void CloseParentGate();

    void TweenIn();
    void TweenOut();
    void UpdateFrameAlpha(float value);
    void AnimateOutComplete();
    void PlayVideo();
    void Close();
    void OnParentGateCorrect();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
};
