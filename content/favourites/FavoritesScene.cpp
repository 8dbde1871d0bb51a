#include "content/favourites/FavoritesScene.h"

#include <array>
#include <memory>
#include <vector>

#include "art/Palette.h"
#include "characters/RandomMovement.h"
#include "content/SceneBuild.h"
#include "content/favourites/FavoritesArt.h"
#include "content/favourites/FavoritesData.h"
#include "content/favourites/FavoritesLayout.h"
#include "core/GameRoot.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/favourites/DragItem.h"
#include "minigames/favourites/DragParticlesController.h"
#include "minigames/favourites/DragTarget.h"
#include "minigames/favourites/FavoriteItemSpawn.h"
#include "minigames/favourites/GameFavorites.h"
#include "minigames/favourites/TargetSlots.h"

using engine::Vector3;

namespace {

// --- The game's timing -------------------------------------------------------------------------
/// The items pop in as the camera arrives (DelayUp 1.1 + DurationUp 1), their sounds (0.15 s
/// each) done before the intro line starts at 2.2 s, so none of them covers the letter's name.
constexpr float SHOW_DELAY = 1.3f;
constexpr float ITEM_APPEAR_INC = 0.15f;
/// The heart swells a little with each thing put in it, after the thing is most of the way
/// there (it flies for 1 s, easing out).
constexpr std::array<float, 3> HEART_SCALES = {1.12f, 1.24f, 1.38f};
constexpr float HEART_DELAY = 0.45f;
constexpr float HEART_DURATION = 0.9f;
/// Long enough for the last item's line to finish before the camera leaves.
constexpr float PAUSE_AT_END = 2.5f;
/// The star burst waits for the last item's line to get going.
constexpr float CELEBRATION_DELAY = 1.2f;

// --- Items ---------------------------------------------------------------------------------------
/// A gentle drift: a little over a tenth of a unit, a new point every 1.6 s, eased towards.
constexpr float DRIFT_DISTANCE = 0.12f;
constexpr float DRIFT_SPEED = 1.2f;
constexpr float DRIFT_INTERVAL = 1.6f;
static_assert(FavoritesLayout::ITEM_REACH >= FavoritesScene::ITEM_SIZE / 2 * 1.1f + DRIFT_DISTANCE,
              "the layout keeps room for an item pressed (1.1 ×) and drifted");

// --- The heart's slots (heart-local, world units at scale 1): two in the lobes, one lower down.
constexpr std::array<Vector3, 3> SLOT_POSITIONS = {{{-0.62f, 0.35f, 0}, {0.62f, 0.35f, 0}, {0, -0.45f, 0}}};

/// Draw order: items at rest below the heart (they never overlap it), placed items on it, the
/// held item over everything of the game; sparkles and stars over that.
constexpr int HEART_ORDER = 10;
constexpr int SPARKLE_ORDER = DragItem::ORDER_HELD + 20;
constexpr int CELEBRATION_ORDER = DragItem::ORDER_HELD + 30;
/// The drop area stands this far in front of the items, so a release over the heart hits it
/// rather than the item being dragged.
constexpr float DROP_AREA_Z = -1;

engine::GameObject* Make(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(FavoritesScene::Layer());
    return go;
}

engine::SpriteRef SpriteOf(const std::string& path, float sizeAcross) {
    engine::SpriteRef sprite;
    sprite.texture = engine::Resources::LoadTexture(path);
    const float pixels = sprite.texture ? static_cast<float>(sprite.texture->width()) : 100.0f;
    sprite.pixelsPerUnit = pixels / sizeAcross;
    return sprite;
}

std::vector<engine::TemplatePtr> Templates(const std::vector<std::string>& types) {
    std::vector<engine::TemplatePtr> out;
    for (const std::string& type : types)
        out.push_back(engine::Resources::LoadTemplate(FavoritesScene::ItemTemplatePath(type)));
    return out;
}

/// Small gold sparkles trailing the finger, drifting down as they fade.
DragParticlesController* BuildDragParticles(engine::Transform* parent, engine::Camera* camera) {
    engine::GameObject* go = Make("DragParticles", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = true;
    particles->duration = 1;
    particles->emissionRate = 26;
    particles->startLifetime = 0.55f;
    particles->startSpeedMin = 0.3f;
    particles->startSpeedMax = 1.1f;
    particles->startSize = 0.4f;
    particles->coneAngle = 180;
    particles->shapeRadius = 0.15f;
    particles->gravity = {0, -0.8f, 0};
    particles->colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color{1, 1, 1, 0});
    particles->sprite = SpriteOf(FavoritesArt::SPARKLE, 0.4f);
    particles->sortingOrder = SPARKLE_ORDER;
    auto* controller = go->AddComponent<DragParticlesController>();
    controller->cam = camera;
    controller->cameraDepth = 1;
    return controller;
}

/// Stars bursting out of the heart and falling away.
CongratulationStarParticles* BuildCelebration(engine::Transform* parent) {
    SceneBuild::StarBurst burst;
    burst.sprite = SpriteOf(FavoritesArt::STAR, 0.5f);
    burst.sortingOrder = CELEBRATION_ORDER;
    burst.soundGameEnd = FavoritesScene::SOUND_GAME_END;
    burst.burstCount = 36;
    burst.emissionRate = 12;
    burst.startSpeedMax = 6.5f;
    burst.startSize = 0.5f;
    burst.delay = CELEBRATION_DELAY;
    return SceneBuild::StarCelebration(parent, FavoritesScene::Layer(), burst);
}

/// The whole scene for `data`: the game's objects under a GameRoot.
void BuildScene(const FavoritesData& data) {
    engine::GameObject* root = Make(FavoritesScene::SCENE, nullptr);
    GameFavorites* game = FavoritesScene::BuildGame(root->transform(), data);
    // The root's creation step initialises the game; in a build scope every field above is set
    // by then, and the layout has placed the spawn points.
    root->AddComponent<GameRoot>()->game = game;
}

}  // namespace

// --- FavoritesScene ------------------------------------------------------------------------------

int FavoritesScene::Layer() {
    static const int layer = SceneBuild::NamedLayer(LAYER_NAME);
    return layer;
}

GameTransitionData FavoritesScene::TransitionData() {
    GameTransitionData data;
    data.name = "Favorites";
    data.DurationUp = 1;
    // The character's heart pops out of its chest and beats before the camera follows it up.
    data.DelayUp = 1.1f;
    data.DurationDown = 1;
    data.DelayDown = 0;
    data.CameraVerticalOffset = 10;
    data.GameStartOffsetY = -13;
    return data;
}

engine::GameObject* FavoritesScene::BuildItem(const std::string& type, engine::Transform* parent) {
    engine::GameObject* go = Make(ItemName(type), parent);
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = SpriteOf(FavoritesArt::ItemPath(type), ITEM_SIZE);
    picture->sortingOrder = DragItem::ORDER_AT_REST;
    go->AddComponent<engine::BoxCollider2D>()->size = {ITEM_TAP_SIZE, ITEM_TAP_SIZE};
    auto* drift = go->AddComponent<RandomMovement>();
    drift->distance = DRIFT_DISTANCE;
    drift->speed = DRIFT_SPEED;
    drift->changeInterval = DRIFT_INTERVAL;
    // Every favourite of every letter has its line (the data test holds the cue table to that).
    go->AddComponent<DragItem>()->hasCompleteAudio = true;
    return go;
}

GameFavorites* FavoritesScene::BuildGame(engine::Transform* parent, const FavoritesData& data) {
    const int layer = Layer();

    engine::GameObject* cameraGo = Make("GameCamera", parent);
    cameraGo->transform()->SetPosition({WORLD_X, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = FavoritesLayout::LANDSCAPE_SIZE;
    // Drawn over the main camera without clearing it, so the game comes in over the sky.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 1;
    camera->cullingMask = 1 << layer;
    cameraGo->AddComponent<engine::PhysicsRaycaster>()->eventMask = 1 << layer;

    // The first enabled event system works and any other waits, so one here is always safe.
    Make("EventSystem", parent)->AddComponent<engine::EventSystem>();

    engine::GameObject* field = Make("Favorites", parent);
    field->transform()->SetPosition({WORLD_X, 0, 0});
    // The layout first: it places the spawn points before the game puts items under them.
    auto* layout = field->AddComponent<FavoritesLayout>();
    layout->camera = camera;
    auto* game = field->AddComponent<GameFavorites>();
    game->id = static_cast<int>(Enums::GameIDs::Favorites);
    game->gameCamera = camera;
    game->numCorrectItems = 3;
    game->showDelay = SHOW_DELAY;
    game->itemAppearInc = ITEM_APPEAR_INC;
    game->pauseAtEnd = PAUSE_AT_END;
    game->soundNameHeartRise = SOUND_HEART_RISE;
    game->soundNameItemAppear = SOUND_ITEM_APPEAR;
    game->soundNameItemCorrect = SOUND_ITEM_CORRECT;
    game->soundNameItemWrong = SOUND_ITEM_WRONG;
    game->soundNameItemPress = SOUND_ITEM_PRESS;
    game->heartScales.assign(HEART_SCALES.begin(), HEART_SCALES.end());
    game->heartDelay = HEART_DELAY;
    game->heartDuration = HEART_DURATION;

    engine::GameObject* spawns = Make("Spawns", field->transform());
    for (int i = 0; i < FavoritesLayout::SPAWN_COUNT; ++i) {
        engine::GameObject* spawn = Make("Spawn_" + std::to_string(i + 1), spawns->transform());
        spawn->AddComponent<FavoriteItemSpawn>()->gizmoColor = art::Palette::HEART;
        game->spawns.push_back(spawn->transform());
        layout->spawns.push_back(spawn->transform());
    }

    engine::GameObject* heart = Make("Heart", field->transform());
    auto* heartPicture = heart->AddComponent<engine::SpriteRenderer>();
    heartPicture->sprite = SpriteOf(FavoritesArt::HEART, HEART_SIZE);
    heartPicture->sortingOrder = HEART_ORDER;
    auto* slots = heart->AddComponent<TargetSlots>();
    for (size_t i = 0; i < SLOT_POSITIONS.size(); ++i) {
        engine::GameObject* slot = Make("Slot_" + std::to_string(i + 1), heart->transform());
        slot->transform()->SetLocalPosition(SLOT_POSITIONS[i]);
        slots->itemPostions.push_back(slot->transform());
    }
    game->heartGO = heart;
    layout->heart = heart->transform();

    engine::GameObject* dropArea = Make("DragTarget", field->transform());
    dropArea->transform()->SetLocalPosition({0, 0, DROP_AREA_Z});
    dropArea->AddComponent<engine::BoxCollider2D>()->size = {DROP_AREA_WIDTH, DROP_AREA_HEIGHT};
    game->dragTarget = dropArea->AddComponent<DragTarget>();
    layout->dropArea = dropArea->transform();

    BuildDragParticles(field->transform(), camera);
    CongratulationStarParticles* celebration = BuildCelebration(field->transform());
    game->congratsParticles = celebration;
    layout->celebration = celebration->transform();

    for (const std::string& letter : Globals::ALPHABET_ARR) {
        const FavoritesData::Letter* entry = data.FindLetter(letter);
        if (!entry) continue;  // the game says which letter has no favourites when it is played
        game->favoritePrefabs.push_back({letter, Templates(entry->correct), Templates(entry->wrong)});
    }
    return game;
}

void FavoritesScene::Build() {
    BuildScene(FavoritesData::Shipped());
}

void FavoritesScene::Register() {
    Register(FavoritesData::Shipped());
}

void FavoritesScene::Register(const FavoritesData& data) {
    MiniGameTable::Supply(
        Enums::GameIDs::Favorites, TransitionData(),
        {.emoji = "\xF0\x9F\x92\x9D", .rim = art::Palette::BUTTON_PINK});  // heart with ribbon
    Layer();
    FavoritesArt::Register(data);
    // An item's template builds only its objects; its picture is drawn the first time an item
    // of its type is made, so a game draws the five it shows and no others.
    for (const FavoritesData::Item& item : data.items)
        engine::Resources::RegisterTemplate(
            ItemTemplatePath(item.type),
            [type = item.type](engine::Transform* parent) { return BuildItem(type, parent); });
    auto shared = std::make_shared<const FavoritesData>(data);
    engine::SceneManager::RegisterScene(
        SCENE, {.prepare = [] { FavoritesArt::Warm(); }, .build = [shared] { BuildScene(*shared); }});
}

void RegisterFavoritesScene() {
    FavoritesScene::Register();
}
