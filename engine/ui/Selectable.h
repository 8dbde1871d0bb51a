#pragma once
// Selectable: the base of the touchable controls (Button, Toggle, Slider). It answers only while
// interactable — its own flag and every CanvasGroup above it — and shows its state by tinting
// its target graphic (by default the Graphic on the same object): normal, pressed while a pointer
// holds it, disabled while not interactable. Tints fade over colors.fadeDuration seconds of
// unscaled time.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color::Hex(0xC8C8C8);
    Color disabledColor = Color::Hex(0xC8C8C8, 0.5f);
    /// Multiplies every state colour.
    float colorMultiplier = 1;
    /// Seconds.
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    /// Own flag, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;
    /// A pointer went down on it and has not been released.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TargetTint() const;
    void StartTint(bool instant);

    bool pressed_ = false;
    Color from_ = Color::white(), to_ = Color::white();
    float fadeElapsed_ = 0;
    bool lastInteractable_ = true;
};

}  // namespace engine
