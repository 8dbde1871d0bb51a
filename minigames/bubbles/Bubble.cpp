#include "minigames/bubbles/Bubble.h"

#include "core/Debug.h"
#include "engine/AlphaTarget.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/bubbles/BubbleShowLetter.h"
#include "minigames/bubbles/Wobble.h"

namespace {
/// Seconds a bubble that did not pop takes to shrink away at the end.
constexpr float SCALE_OUT_SECONDS = 0.2f;
/// A correct bubble's star: wait after the pop, then grow and fade in over this time.
constexpr float STAR_DELAY = 0.2f;
constexpr float STAR_SECONDS = 0.3f;
/// Seconds a wrong bubble's letter takes to fade out.
constexpr float LETTER_FADE_SECONDS = 0.3f;

void SetAlphaOf(engine::GameObject* go, float alpha) {
    for (auto& c : go->components())
        if (auto* target = dynamic_cast<engine::AlphaTarget*>(c.get())) target->SetAlpha(alpha);
}
}  // namespace

void Bubble::Awake() {
    showLetter = GetComponent<BubbleShowLetter>();
    boxCollider = GetComponent<engine::BoxCollider2D>();
    wobble = GetComponent<::Wobble>();
    if (engine::Transform* first = transform()->GetChild(0)) {
        blurredStar = first->gameObject();
        SetAlphaOf(first->gameObject(), 0);
        first->gameObject()->SetActive(false);
    }
}

void Bubble::Start() {
    // Only x and y: the bubble keeps its depth.
    const engine::Vector3 nudge = engine::Random::insideUnitSphere() * randomOffset;
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x + nudge.x, p.y + nudge.y, p.z});
    if (BubbleShowLetter* letter = showLetter.get()) {
        const engine::SpriteRenderer* body = bubble.get();
        letter->Show(letterId, body ? body->sortingOrder : 0);
    }
}

void Bubble::Init(bool correct, const std::optional<std::string>& letter) {
    isCorrect = correct;
    if (!letter) Debug::LogError("[Bubble] Letter is NULL.");
    letterId = letter.value_or(std::string());
}

void Bubble::ScaleOut() {
    if (::Wobble* w = wobble.get()) w->SetEnabled(false);
    if (hasPopped_) return;
    engine::Tween::Scale(gameObject(), engine::Vector3::zero(), SCALE_OUT_SECONDS)
        .SetEase(engine::EaseType::EaseOutSine);
}

void Bubble::CreateParticles() {
    if (!bubbleParticlesPrefab) return;
    // Built straight under the bubble, so it belongs to the bubble's scene and goes with it.
    engine::GameObject* burst = bubbleParticlesPrefab->Instantiate(transform());
    if (!burst) return;
    burst->transform()->SetLocalPosition(engine::Vector3::zero());
    burst->transform()->SetRotation(engine::Quaternion::identity());
}

void Bubble::OnPointerDown(engine::PointerEventData&) {
    // Several fingers can land on one bubble in the same frame: the first pops it, the others
    // find it popped.
    if (!isInteractive || hasPopped_) return;
    Pop();
}

void Bubble::Pop() {
    hasPopped_ = true;
    if (engine::BoxCollider2D* collider = boxCollider.get()) collider->SetEnabled(false);
    if (engine::SpriteRenderer* body = bubble.get()) body->SetEnabled(false);
    CreateParticles();

    if (isCorrect) {
        if (engine::GameObject* star = blurredStar.get()) {
            SetAlphaOf(star, 0);
            star->transform()->SetLocalScale(engine::Vector3::zero());
            star->SetActive(true);
            engine::Tween::Alpha(star, 1, STAR_SECONDS)
                .SetDelay(STAR_DELAY)
                .SetEase(engine::EaseType::EaseOutQuad);
            engine::Tween::Scale(star, engine::Vector3::one(), STAR_SECONDS)
                .SetDelay(STAR_DELAY)
                .SetEase(engine::EaseType::EaseOutBack);
        }
    } else if (BubbleShowLetter* letter = showLetter.get()) {
        if (engine::GameObject* set = letter->LetterGo())
            engine::Tween::Alpha(set, 0, LETTER_FADE_SECONDS).SetIncludeChildren().SetDestroyOnComplete();
    }

    BubbleClickedEvent.Raise(this, isCorrect);
}
