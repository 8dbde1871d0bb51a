/*
 * Drives a progress overlay around one asynchronous scene load. Show takes the load and blocks its
 * activation, and Update then copies its progress to the bar each frame, lifts the block once the
 * minimum time has passed and fires the fade-out trigger when the load is done. Hide drops the
 * load and deactivates the object, which is also the state Awake leaves it in.
 */
#include "core/LoadingScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
/// Float products such as 0.3 × 100 land a hair above the whole percent; this keeps them on it,
/// while 0.901 still shows 91 %.
constexpr float PERCENT_TOLERANCE = 1e-3f;
}  // namespace

void LoadingScreen::Awake() {
    // A second overlay destroys itself and returns before isInstance_ is set, so its OnDestroy
    // leaves the shared reference alone.
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    if (gameObject()->transform()->parent() == nullptr)
        engine::Engine::Current().DontDestroyOnLoad(gameObject());
    Configure();
    Hide();
}

void LoadingScreen::OnDestroy() {
    if (isInstance_ && Instance.get() == this) Instance.Reset();
}

void LoadingScreen::Configure() {
    if (engine::RectTransform* fill = barFillRectTransform.get()) {
        // SetProgress replaces only x, so the y and z recorded here keep the bar's height and
        // depth.
        barFillLocalScale = fill->localScale();
        if (engine::Transform* bar = fill->parent()) bar->gameObject()->SetActive(!hideProgressBar);
    }
    if (engine::Text* text = percentLoadedText.get()) text->gameObject()->SetActive(!hidePercentageText);
    animator = GetComponent<engine::Animator>();
}

void LoadingScreen::Hide() {
    gameObject()->SetActive(false);
    isLoading = false;
    currentLoadingOperation.reset();
    if (engine::Image* background = backgroundImage.get()) background->SetAlpha(0);
}

void LoadingScreen::Show(std::shared_ptr<engine::AsyncOperation> loadingOperation) {
    gameObject()->SetActive(true);
    if (engine::Image* background = backgroundImage.get()) background->SetAlpha(1);
    currentLoadingOperation = std::move(loadingOperation);
    // A null load is accepted: the overlay then stands at 0% and Update returns early.
    if (currentLoadingOperation) currentLoadingOperation->SetAllowSceneActivation(false);
    SetProgress(0);
    timeElapsed = 0;
    if (engine::Animator* overlay = animator.get()) overlay->SetTrigger("Show");
    isLoading = true;
    didTriggerFadeOutAnimation = false;
}

void LoadingScreen::SetProgress(float progress) {
    if (engine::RectTransform* fill = barFillRectTransform.get())
        fill->SetLocalScale({progress, barFillLocalScale.y, barFillLocalScale.z});
    if (engine::Text* text = percentLoadedText.get()) {
        // Rounds up, so 0.004 shows 1%, while 0 becomes the ceiling of -0.001 and still shows 0%.
        const int percent = static_cast<int>(std::ceil(progress * 100.0f - PERCENT_TOLERANCE));
        text->text = std::to_string(percent) + "%";
    }
}

void LoadingScreen::Update() {
    if (!isLoading || !currentLoadingOperation) return;
    engine::AsyncOperation& load = *currentLoadingOperation;
    SetProgress(load.progress());
    // Time is counted until the load is done, and the block is lifted at one second: with frames
    // of 0.25 s, on the fourth. Once the fade-out has been triggered, later frames come back to
    // this branch, so "Hide" fires once per Show.
    if (!load.isDone() || didTriggerFadeOutAnimation) {
        timeElapsed += engine::Time::deltaTime();
        if (timeElapsed >= MIN_TIME_TO_SHOW) load.SetAllowSceneActivation(true);
    } else {
        if (engine::Animator* overlay = animator.get()) overlay->SetTrigger("Hide");
        didTriggerFadeOutAnimation = true;
    }
}
