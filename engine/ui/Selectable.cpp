/*
 * Turns interactability and pointer presses into a tint on the target graphic. State changes go
 * through StartTint, which records the two ends of a fade, and Update then moves the graphic along
 * it frame by frame. Update also compares interactability with its last known value, which is how
 * a change of the flag or of a CanvasGroup gets noticed.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    lastInteractable_ = IsInteractable();
    StartTint(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.get()) g->SetTransitionTint(Color::white());
}

Color Selectable::TargetTint() const {
    if (transition != Transition::ColorTint) return Color::white();
    // Disabled wins over pressed.
    Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::StartTint(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Starting from the tint on show lets a fade reversed halfway continue without a jump.
    from_ = g->transitionTint();
    to_ = TargetTint();
    fadeElapsed_ = 0;
    if (instant || colors.fadeDuration <= 0) {
        from_ = to_;
        g->SetTransitionTint(to_);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    StartTint(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    StartTint(false);
}

void Selectable::Update() {
    bool now = IsInteractable();
    if (now != lastInteractable_) {
        lastInteractable_ = now;
        // Forgets the press, so the control comes back in its normal colour even if the finger
        // never lifted.
        if (!now) pressed_ = false;
        StartTint(false);
    }
    Graphic* g = targetGraphic.get();
    if (!g || g->transitionTint() == to_) return;
    fadeElapsed_ += Engine::Current().unscaledDeltaTime();
    // With a 0.1 s fade, 0.025 s elapsed gives t = 0.25.
    float t = colors.fadeDuration > 0 ? Mathf::Clamp01(fadeElapsed_ / colors.fadeDuration) : 1.0f;
    g->SetTransitionTint(Color::Lerp(from_, to_, t));
}

}  // namespace engine
