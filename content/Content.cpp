#include "content/Content.h"

#include <string>

#include "content/GameSelectDisplay.h"
#include "content/MainArt.h"
#include "content/MainScene.h"
#include "content/PlaceholderGameScene.h"
#include "content/bubbles/BubblesScene.h"
#include "content/characters/CharacterTemplates.h"
#include "core/Globals.h"
#include "engine/SceneManager.h"

void Content::RegisterAll() {
    // The main scene: its pictures, the scene, its rising letters and signpost.
    MainArt::Register();
    MainScene::Register();

    // The 26 letter characters "Prefabs/Characters/<letter>" and the game buttons they show.
    CharacterTemplates::RegisterAll();
    GameSelectDisplay::Register();

    // The mini-games: "Game1_Bubbles", with the letters' sound groups.
    RegisterBubblesScene();

    // Every mini-game scene nothing has registered yet: a placeholder game, so the road of a
    // mini-game can be walked before the game exists. Last, so a real scene always wins.
    for (size_t i = 0; i < Globals::LevelNames.size(); ++i)
        if (!engine::SceneManager::IsSceneRegistered(Globals::LevelNames[i]))
            PlaceholderGameScene::Register(static_cast<int>(i) + 1);
}
