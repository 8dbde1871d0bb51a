#pragma once
// Marrowind::VideoTrailer: the downloaded trailer's pop-up — a dimmed background, a panel that
// pops in and, once in, plays the video of its UIVideoPlayer. Its store button (`hiddenBuyButton`)
// becomes usable only after hiddenBuyButtonDelay seconds, and opens a code gate made from
// `parentGatePrefab` (each tap a new one, with a new code); a correct code raises Event_OpenURL. Close raises
// Event_Closed at once (so the launcher unmutes the music at the tap), shrinks the panel and destroys the
// pop-up.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Template.h"

class ParentGate;

namespace engine {
class Button;
class Image;
class RectTransform;
class Routine;
}  // namespace engine

namespace Marrowind {

class UIVideoPlayer;

class VideoTrailer : public engine::Component {
public:
    /// Raised after a correct code.
    engine::Event<> Event_OpenURL;
    /// Raised when the close button is pressed, before the closing animation.
    engine::Event<> Event_Closed;

    // --- Scene values ----------------------------------------------------------------------
    engine::Ref<engine::Image> modalBlock;
    engine::Ref<engine::RectTransform> panel;
    /// Opening seconds; closing takes half.
    float transitionDuration = 0.5f;
    std::string soundPop;
    engine::Ref<engine::Button> hiddenBuyButton;
    float hiddenBuyButtonDelay = 20;
    engine::Ref<UIVideoPlayer> uiVideoPlayer;
    engine::TemplatePtr parentGatePrefab;

    // --- State -----------------------------------------------------------------------------
    /// modalBlock's alpha in the template, taken at creation.
    float bgAlpha = 1;
    /// The gate shown now, if any.
    engine::Ref<ParentGate> parentGate;

    UIVideoPlayer* GetUIVideoPlayer() const { return uiVideoPlayer.get(); }

    // --- Handlers bound in the scene -------------------------------------------------------
    void OnClick_Close();
    void OnClick_OpenStoreLink();

    void TweenIn();
    void TweenOut();
    void AnimateOutComplete();
    void PlayVideo();
    void EnableButtons();
    /// A new gate from parentGatePrefab over the pop-up, replacing one already shown.
    void ShowParentGate();
    /// Lets the shown gate go: its handlers are removed and it is destroyed 0.4 s later.
    void DestroyParentGate();
    void OnParnetGateSuccess(bool success);
    void OnParnetGateClosed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
};

}  // namespace Marrowind
