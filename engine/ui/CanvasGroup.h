#pragma once
// CanvasGroup: fades and gates a whole UI subtree. The effect on an object combines every
// enabled group on it and its parents, up to and including the first with ignoreParentGroups:
// alphas multiply; interactable and blocksRaycasts hold only if every group allows them.
// blocksRaycasts false lets touches through to whatever lies below; interactable false stops
// Selectables (buttons, toggles, sliders) from answering, though they still catch touches.
#include "engine/AlphaTarget.h"
#include "engine/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public AlphaTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// The combined effect of the groups over `go` (no groups: alpha 1, everything allowed).
    static Effect EffectOn(const GameObject* go);
};

}  // namespace engine
