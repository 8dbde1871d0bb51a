#pragma once
// KeepUnder: keeps a blob shadow on the ground under a bone of a character's rig and shrinks it
// as the bone rises: scale = (baseSize − height of the bone above the shadow) × scaleMultiplier.
//
// The shadow shows from the second consecutive frame its target is visible and hides in the
// first frame the target is hidden.
//
// The engine draws flat sprites and has no skinned meshes: a rig is a renderer (what decides
// visibility) and its bones, the transforms its animation moves. Target holds that pair.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class KeepUnder : public engine::Component {
public:
    /// A skinned body: its renderer and its bone list.
    struct Target {
        engine::Ref<engine::SpriteRenderer> renderer;
        std::vector<engine::Ref<engine::Transform>> bones;

        /// Enabled, on an object active in the hierarchy.
        bool IsVisible() const;
        bool IsSet() const { return renderer.get() != nullptr; }
    };

    enum class KeepUnderVisibilityState : int { frameAfterVisible = 0, justHidden = 1, none = 2 };

    // --- Scene values --------------------------------------------------------------------------
    /// Candidate bodies whose skeleton the shadow follows (the first visible one).
    std::vector<Target> targets;
    /// Index of the followed bone in the body's bone list.
    int boneIndex = 0;
    float scaleMultiplier = 1;
    /// Shadow size with the bone at ground height; expected to exceed any height the bone reaches.
    float baseSize = 1;

    // --- State ---------------------------------------------------------------------------------
    bool oldIsTargetVisible = false;
    Target target;
    /// The shadow's own renderer.
    engine::Ref<engine::SpriteRenderer> rendererer;

    /// Looks for "{parent name}_rig_asset:body_GEO" and, when found, follows that body alone (its
    /// bones: the transforms below it, depth-first).
    void FindAndSetShadowTarget();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ChooseTarget();
    void PlaceShadow();
    void Step();

    bool warnedMissingBone_ = false;
};
