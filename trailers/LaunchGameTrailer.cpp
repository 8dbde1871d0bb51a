/*
 * Handles a tap by playing an optional cue and placing one new instance of the trailer template at
 * the origin.
 */
#include "trailers/LaunchGameTrailer.h"

#include "characters/CustomAssetsLoadedFromResources.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void LaunchGameTrailer::Click() {
    if (!soundPop.empty()) engine::AudioManager::Instance().Play(soundPop);
    // Manager, assets and prefab can each be null; the null is passed down, so one test below ends
    // the tap without a pop-up.
    Manager* manager = Manager::Existing();
    CustomAssetsLoadedFromResources* assets = manager ? manager->AssetsLoadedFromResources.get() : nullptr;
    engine::TemplatePtr prefab = assets ? assets->GetVideoTrailerPrefab() : nullptr;
    if (!prefab) return;  // the loader has logged the missing path
    if (engine::GameObject* popup = prefab->Instantiate()) {
        popup->transform()->SetPosition(engine::Vector3::zero());
        popup->transform()->SetRotation(engine::Quaternion::identity());
    }
}
