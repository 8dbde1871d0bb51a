#include "content/Content.h"

#include "content/GameSelectDisplay.h"
#include "content/MainArt.h"
#include "content/MainScene.h"
#include "content/PlaceholderGameScene.h"
#include "content/bubbles/BubblesScene.h"
#include "content/characters/CharacterTemplates.h"
#include "content/clouds/CloudsScene.h"
#include "content/favourites/FavoritesScene.h"
#include "content/paint/PaintScene.h"
#include "content/parents/AlertDialogTemplate.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/parents/ParentsScreenTemplate.h"
#include "content/trailers/TrailersContent.h"
#include "core/LetterSoundGroup.h"
#include "core/MiniGameTable.h"
#include "engine/SceneManager.h"

void Content::RegisterAll() {
    // The mini-games, each supplying its row of the mini-game table as it registers.
    RegisterBubblesScene();
    RegisterFavoritesScene();
    RegisterPaintScene();
    RegisterCloudsScene();

    // Every game of the table that nothing has registered yet: a placeholder game, so the road
    // of a mini-game can be walked before the game exists. After the real games, so a real
    // scene always wins.
    for (const MiniGameTable::Row& row : MiniGameTable::Rows())
        if (!engine::SceneManager::IsSceneRegistered(row.sceneName))
            PlaceholderGameScene::Register(row.Number());

    // The letters' sound groups, which every mini-game's host loads for its letter.
    LetterSoundGroup::RegisterTemplates();

    // The main scene: its pictures, the scene, its rising letters and signpost.
    MainArt::Register();
    MainScene::Register();
    // The trailer pop-ups (the game trailer at the template loader's path) and their pictures.
    TrailersContent::Register(MainScene::VIDEO_TRAILER_TEMPLATE);

    // The 26 letter characters "Prefabs/Characters/<letter>" and the game buttons they show,
    // one per row of the table.
    CharacterTemplates::RegisterAll();
    GameSelectDisplay::Register();

    // The grown-ups' area, its two parent gates and the rate prompt's dialogs.
    ParentsScreenTemplate::Register();
    ParentGateTemplates::Register();
    AlertDialogTemplate::Register();
}
