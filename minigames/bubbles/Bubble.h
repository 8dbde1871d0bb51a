#pragma once
// Bubble: one tappable bubble of the bubbles game. It carries a letter (the game's own, or a
// distractor) and pops on a pointer down once the game has made it interactive: the body
// vanishes in a burst of particles, a correct bubble reveals its star and keeps its letter, a
// wrong one fades its letter away. Each bubble pops at most once.
//
// Its object holds the body's sprite renderer, a BubbleShowLetter, a BoxCollider2D (the tap
// area) and a Wobble; its first child is the star.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class BubbleShowLetter;
class Wobble;

class Bubble : public engine::Component, public engine::IPointerDownHandler {
public:
    /// Raised when the bubble pops: the bubble and whether it carries the game's letter.
    engine::Event<Bubble*, bool> BubbleClickedEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// Radius (world units) of the random nudge the bubble gets when the scene starts.
    float randomOffset = 1;
    /// Burst particles created at the bubble's centre when it pops.
    engine::TemplatePtr bubbleParticlesPrefab;
    /// The bubble's body.
    engine::Ref<engine::SpriteRenderer> bubble;

    // --- State ---------------------------------------------------------------------------------
    /// The first child: the star a correct bubble reveals when it pops.
    engine::Ref<engine::GameObject> blurredStar;
    bool isCorrect = false;
    std::string letterId;
    engine::Ref<BubbleShowLetter> showLetter;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<::Wobble> wobble;
    /// Taps are ignored while false.
    bool isInteractive = false;

    /// Stores the bubble's role and letter. No letter (nullopt) logs an error and leaves the
    /// bubble without one: it then shows an empty bubble and says nothing when popped.
    void Init(bool isCorrect, const std::optional<std::string>& letter);
    /// Stops the wobble and, unless popped, shrinks the bubble to nothing over 0.2 s.
    void ScaleOut();
    void EnableInteractivity() { isInteractive = true; }
    void DisableInteractivity() { isInteractive = false; }
    /// The pop burst, at the bubble's centre.
    void CreateParticles();

    /// The bubble's letter; empty when it has none.
    const std::string& Letter() const { return letterId; }
    bool HasPopped() const { return hasPopped_; }
    void SetHasPopped(bool value) { hasPopped_ = value; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;

private:
    void Pop();

    bool hasPopped_ = false;
};
