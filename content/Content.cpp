#include "content/Content.h"

#include <string>

#include "content/MainArt.h"
#include "content/MainScene.h"
#include "content/PlaceholderCharacter.h"
#include "content/PlaceholderGameScene.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

// The bubbles game registers its own scene (and what it needs) when it is part of the build.
#if __has_include("content/bubbles/BubblesScene.h")
#include "content/bubbles/BubblesScene.h"
#define ZORBLY_HAS_BUBBLES_SCENE 1
#else
#define ZORBLY_HAS_BUBBLES_SCENE 0
#endif

namespace {

/// Empty sound-group templates "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter, so a
/// mini-game host finds one for every letter: the letters' mini-game cues are in the cue table
/// for the whole run, and a game that needs more registers its own template at the same path.
void RegisterSoundGroupStandIns() {
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        const std::string name = "DynamicSoundGroupCreator_" + letter;
        engine::Resources::RegisterTemplate("Prefabs/SoundGroups/" + name, [name](engine::Transform* parent) {
            return engine::GameObject::Create(name, parent);
        });
    }
}

}  // namespace

void Content::RegisterAll() {
    // --- Stand-ins, replaced by the real registrations below ----------------------------------
    PlaceholderCharacter::RegisterAll();
    RegisterSoundGroupStandIns();

    // --- The real content ---------------------------------------------------------------------
    MainArt::Register();
    MainScene::Register();
    // [feat/charart] The characters' templates "Prefabs/Characters/<letter>" (and their game
    // selection display) from content/characters/ replace the placeholder characters here:
    //     RegisterCharacterTemplates();
#if ZORBLY_HAS_BUBBLES_SCENE
    // [feat/bubbles] "Game1_Bubbles" and the letters' sound groups.
    RegisterBubblesScene();
#endif

    // --- Every mini-game scene still missing: a placeholder game ------------------------------
    for (size_t i = 0; i < Globals::LevelNames.size(); ++i)
        if (!engine::SceneManager::IsSceneRegistered(Globals::LevelNames[i]))
            PlaceholderGameScene::Register(static_cast<int>(i) + 1);
}
