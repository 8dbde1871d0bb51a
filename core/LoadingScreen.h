#pragma once
// LoadingScreen: a full-screen overlay with a progress bar and a percentage, shown while one
// whole scene replaces another (SceneTransitioner). It exists once and survives scene changes.
//
// Show(load) holds the load's activation back: the bar stands at 90 % until the overlay has been
// up for MIN_TIME_TO_SHOW seconds, then the scene activates, the load finishes, and the animator's
// "Hide" trigger takes the overlay out of view. Mini-games do not use it (they load additively
// behind the UI manager's loading wheel).
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
class AsyncOperation;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class LoadingScreen : public engine::Component {
public:
    /// The one overlay; null when none exists.
    static inline engine::Ref<LoadingScreen> Instance;
    /// Seconds the overlay shows at least before the new scene may activate.
    static constexpr float MIN_TIME_TO_SHOW = 1.0f;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Image> backgroundImage;
    /// The bar's fill, scaled along x by the progress (its parent is the whole bar).
    engine::Ref<engine::RectTransform> barFillRectTransform;
    engine::Ref<engine::Text> percentLoadedText;
    bool hideProgressBar = false;
    bool hidePercentageText = false;

    // --- State ---------------------------------------------------------------------------------
    /// The load being shown.
    std::shared_ptr<engine::AsyncOperation> currentLoadingOperation;
    bool isLoading = false;
    /// The fill's scale recorded at creation.
    engine::Vector3 barFillLocalScale = engine::Vector3::one();
    /// Seconds since Show.
    float timeElapsed = 0;
    /// The overlay's animator (triggers "Show" and "Hide"), taken at creation.
    engine::Ref<engine::Animator> animator;
    bool didTriggerFadeOutAnimation = false;

    /// Shows the overlay for a background load that has just been started.
    void Show(std::shared_ptr<engine::AsyncOperation> loadingOperation);
    /// Hides the overlay at once.
    void Hide();
    /// `progress` 0..1: the fill's x scale and the text (ceiling of progress × 100, then "%").
    void SetProgress(float progress);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Configure();
    bool isInstance_ = false;
};
