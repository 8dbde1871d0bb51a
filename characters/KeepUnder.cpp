/*
 * Places, scales and shows a shadow from the state of one chosen target. OnEnable and Update both
 * run Step, which picks the target, compares its visibility with that of the step before and then
 * acts on the shadow's renderer. oldIsTargetVisible is the only memory between steps, so it must
 * be updated once in each of them.
 */
#include "characters/KeepUnder.h"

#include "core/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

bool KeepUnder::Target::IsVisible() const {
    const engine::SpriteRenderer* r = renderer.get();
    return r && r->enabled() && r->gameObject()->activeInHierarchy();
}

void KeepUnder::Awake() {
    ChooseTarget();
    if (!rendererer) rendererer = GetComponent<engine::SpriteRenderer>();
}

void KeepUnder::OnEnable() {
    Step();
}

void KeepUnder::Update() {
    Step();
}

// The first visible candidate wins, so list order is priority. When none is visible the last
// target stays, which lets Step notice that it was hidden; the first candidate is taken only while
// no target is set.
void KeepUnder::ChooseTarget() {
    for (const Target& candidate : targets) {
        if (candidate.IsVisible()) {
            target = candidate;
            return;
        }
    }
    if (!target.IsSet() && !targets.empty()) target = targets.front();
}

void KeepUnder::Step() {
    ChooseTarget();
    const bool visible = target.IsVisible();
    // A target that has just appeared leaves the state at none, which does not touch the renderer;
    // the shadow is placed and shown one step later.
    KeepUnderVisibilityState state = KeepUnderVisibilityState::none;
    if (oldIsTargetVisible)
        state = visible ? KeepUnderVisibilityState::frameAfterVisible : KeepUnderVisibilityState::justHidden;
    oldIsTargetVisible = visible;

    switch (state) {
        case KeepUnderVisibilityState::frameAfterVisible:
            PlaceShadow();
            if (engine::SpriteRenderer* r = rendererer.get()) r->SetEnabled(true);
            break;
        case KeepUnderVisibilityState::justHidden:
            if (engine::SpriteRenderer* r = rendererer.get()) r->SetEnabled(false);
            break;
        case KeepUnderVisibilityState::none:
            break;
    }
}

void KeepUnder::PlaceShadow() {
    const engine::Transform* bone = nullptr;
    if (boneIndex >= 0 && boneIndex < static_cast<int>(target.bones.size()))
        bone = target.bones[static_cast<size_t>(boneIndex)].get();
    if (!bone) {
        // A rig without that bone cannot place its shadow; say so once, not every frame.
        if (!warnedMissingBone_) {
            Debug::LogWarningCat("[KeepUnder] ", name(), " has no bone ", boneIndex, " to follow.");
            warnedMissingBone_ = true;
        }
        return;
    }
    const engine::Vector3 bonePosition = bone->position();
    engine::Transform* shadow = transform();
    const engine::Vector3 placed{bonePosition.x, shadow->position().y, bonePosition.z};
    shadow->SetPosition(placed);
    // Both points share x and z, so the distance is the height difference alone. With baseSize 1,
    // scaleMultiplier 2 and the bone 0.25 up, the size is 1.5.
    const float height = engine::Vector3::Distance(placed, bonePosition);
    const float size = (baseSize - height) * scaleMultiplier;
    shadow->SetLocalScale({size, size, size});
}

void KeepUnder::FindAndSetShadowTarget() {
    const engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const std::string bodyName = Debug::Format("{0}_rig_asset:body_GEO", parent->name());
    engine::GameObject* body = engine::GameObject::Find(bodyName);
    if (!body) return;
    Target found;
    found.renderer = body->GetComponent<engine::SpriteRenderer>();
    // The body's bones are the transforms below it, depth-first.
    body->Walk(true, [&](const engine::GameObject* go) {
        if (go != body) found.bones.emplace_back(go->transform());
        return true;
    });
    targets = {found};
}
