#include "content/clouds/CloudsScene.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "art/ArtRandom.h"
#include "art/Palette.h"
#include "content/MainScene.h"
#include "content/ParallaxLayer.h"
#include "content/SceneBuild.h"
#include "content/clouds/CloudCharacterTemplates.h"
#include "content/clouds/CloudsArt.h"
#include "content/clouds/CloudsLayout.h"
#include "core/GameRoot.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "minigames/CongratulationStarParticles.h"
#include "minigames/clouds/Cloud.h"
#include "minigames/clouds/CloudRound.h"
#include "minigames/clouds/GameClouds.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// --- Sizes (world units) ----------------------------------------------------------------------
/// A cloud is 3.2 units across (its picture at 100 pixels per unit); the glow's halo reaches
/// GLOW_MARGIN pixels further on every side.
constexpr float CLOUD_PIXELS_PER_UNIT = 100;
/// The tap area: most of the cloud's body.
constexpr Vector2 CLOUD_TAP_SIZE{3.0f, 1.8f};
constexpr Vector2 CLOUD_TAP_OFFSET{0, 0.1f};
/// The letter on the cloud's face, a little below its middle.
constexpr Vector3 LETTER_AT{0, -0.15f, -0.01f};
constexpr float LETTER_PIXELS_PER_UNIT = 115;
/// The rainbow stands on the cloud (its base a little below the middle), 3.5 units across, behind
/// the cloud and the character; the lightning hangs from the cloud's underside, 1.2 units long.
constexpr Vector3 RAINBOW_AT{0, -0.2f, 0.3f};
constexpr float RAINBOW_PIXELS_PER_UNIT = 360.0f / 3.5f;
constexpr Vector3 LIGHTNING_AT{0.25f, -0.65f, 0.1f};
constexpr float LIGHTNING_PIXELS_PER_UNIT = 150;
/// Far puffs: how many, how faint and small, and how much of the camera's climb they follow.
constexpr int FAR_PUFFS = 22;
constexpr float FAR_PUFF_ALPHA = 0.55f;
constexpr Vector2 SKY_FOLLOW{0, 0.45f};

// --- Draw order: the character (its own orders 0 … 9) pops up behind the cloud's pictures and in
// front of its rainbow; the lightning sits under the cloud's lower edge, over any character.
constexpr int FAR_ORDER = -50;
constexpr int RAINBOW_ORDER = -10;
constexpr int NORMAL_ORDER = 20;
constexpr int GLOW_ORDER = 21;
constexpr int DARK_ORDER = 21;
constexpr int LETTER_ORDER = 23;
constexpr int LIGHTNING_ORDER = 19;
constexpr int CELEBRATION_ORDER = 40;

// --- Clips of the rainbow and the lightning ----------------------------------------------------
inline const std::string RAINBOW_HIDDEN = "rainbow_hidden";
inline const std::string RAINBOW_ARC = "rainbow_arc";
inline const std::string RAINBOW_SHOWN = "rainbow_shown";
inline const std::string LIGHTNING_HIDDEN = "lightning_hidden";
inline const std::string LIGHTNING_FLASH = "lightning_flash";

engine::GameObject* Make(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(CloudsScene::Layer());
    return go;
}

engine::SpriteRef SpriteOf(const std::string& path, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f}) {
    engine::SpriteRef sprite;
    sprite.texture = engine::Resources::LoadTexture(path);
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.pivot = pivot;
    return sprite;
}

engine::SpriteRenderer* Picture(const std::string& name, engine::Transform* parent, const std::string& path,
                                float pixelsPerUnit, int order, Vector3 at = {},
                                Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* go = Make(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = SpriteOf(path, pixelsPerUnit, pivot);
    renderer->sortingOrder = order;
    return renderer;
}

engine::AnimationCurve ScaleCurve(std::vector<engine::Keyframe> keys,
                                  engine::KeyInterpolation interpolation) {
    engine::AnimationCurve curve;
    curve.property = engine::AnimationProperty::LocalScale;
    curve.interpolation = interpolation;
    curve.keys = std::move(keys);
    return curve;
}

/// An Animator over two or three clips: hidden until `trigger`, then `showClip` (then `holdClip`).
engine::Animator* Animate(engine::GameObject* go, const std::string& trigger, engine::AnimationClipPtr hidden,
                          engine::AnimationClipPtr show, engine::AnimationClipPtr hold) {
    auto* animation = go->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(hidden);
    animation->AddClip(show);
    if (hold) animation->AddClip(hold);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{trigger, engine::AnimatorControllerParameterType::Trigger}};
    controller->states = {{"Hidden", hidden->name(), ""}, {"Show", show->name(), hold ? "Shown" : "Hidden"}};
    if (hold) controller->states.push_back({"Shown", hold->name(), ""});
    controller->transitions = {{"", "Show", {{engine::AnimatorConditionMode::If, trigger}}}};
    controller->defaultState = "Hidden";
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

/// The rainbow grows up out of the cloud from its base, a touch past its size, and settles.
engine::Animator* BuildRainbow(engine::Transform* cloud) {
    engine::SpriteRenderer* picture = Picture("Rainbow", cloud, CloudsArt::RAINBOW, RAINBOW_PIXELS_PER_UNIT,
                                              RAINBOW_ORDER, RAINBOW_AT, {0.5f, 0});
    engine::GameObject* go = picture->gameObject();
    go->transform()->SetLocalScale(Vector3::zero());
    using K = engine::KeyInterpolation;
    auto hidden = std::make_shared<engine::AnimationClip>(
        RAINBOW_HIDDEN, 0.1f, std::vector{ScaleCurve({{0, {0, 0, 1}}, {0.1f, {0, 0, 1}}}, K::Constant)},
        engine::WrapMode::ClampForever);
    auto arc = std::make_shared<engine::AnimationClip>(
        RAINBOW_ARC, 0.7f,
        std::vector{
            ScaleCurve({{0, {0.15f, 0.05f, 1}}, {0.45f, {1.06f, 1.08f, 1}}, {0.7f, {1, 1, 1}}}, K::EaseOut)},
        engine::WrapMode::Once);
    auto shown = std::make_shared<engine::AnimationClip>(
        RAINBOW_SHOWN, 2.4f,
        std::vector{ScaleCurve({{0, {1, 1, 1}}, {1.2f, {1.02f, 1.03f, 1}}, {2.4f, {1, 1, 1}}}, K::EaseInOut)},
        engine::WrapMode::Loop);
    return Animate(go, Cloud::TRIGGER_RAINBOW, hidden, arc, shown);
}

/// Two soft flickers and a fade: a small flash, over in under a second.
engine::Animator* BuildLightning(engine::Transform* cloud) {
    engine::SpriteRenderer* picture =
        Picture("Lightning", cloud, CloudsArt::LIGHTNING, LIGHTNING_PIXELS_PER_UNIT, LIGHTNING_ORDER,
                LIGHTNING_AT, {0.5f, 1});
    engine::GameObject* go = picture->gameObject();
    go->transform()->SetLocalScale(Vector3::zero());
    using K = engine::KeyInterpolation;
    auto hidden = std::make_shared<engine::AnimationClip>(
        LIGHTNING_HIDDEN, 0.1f, std::vector{ScaleCurve({{0, {0, 0, 1}}, {0.1f, {0, 0, 1}}}, K::Constant)},
        engine::WrapMode::ClampForever);
    auto flash = std::make_shared<engine::AnimationClip>(LIGHTNING_FLASH, 0.9f,
                                                         std::vector{ScaleCurve({{0, {0.6f, 0.6f, 1}},
                                                                                 {0.08f, {1, 1, 1}},
                                                                                 {0.16f, {0.85f, 0.2f, 1}},
                                                                                 {0.26f, {1, 1, 1}},
                                                                                 {0.6f, {1, 1, 1}},
                                                                                 {0.9f, {0, 0, 1}}},
                                                                                K::EaseOut)},
                                                         engine::WrapMode::Once);
    return Animate(go, Cloud::TRIGGER_LIGHTNING, hidden, flash, nullptr);
}

Cloud* BuildCloud(int index, engine::Transform* round) {
    engine::GameObject* go = Make("Cloud" + std::to_string(index + 1), round);
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->size = CLOUD_TAP_SIZE;
    collider->offset = CLOUD_TAP_OFFSET;
    auto* cloud = go->AddComponent<Cloud>();
    engine::Transform* t = go->transform();
    cloud->cloudNormal = Picture("Normal", t, CloudsArt::CLOUD, CLOUD_PIXELS_PER_UNIT, NORMAL_ORDER);
    cloud->cloudGlow =
        Picture("Glow", t, CloudsArt::GLOW, CLOUD_PIXELS_PER_UNIT, GLOW_ORDER, {0, 0, -0.001f});
    cloud->cloudDark =
        Picture("Dark", t, CloudsArt::DARK, CLOUD_PIXELS_PER_UNIT, DARK_ORDER, {0, 0, -0.002f});
    // The letter's picture is set by Init, from the letter pictures the game loads.
    engine::GameObject* letter = Make("Letter", t);
    letter->transform()->SetLocalPosition(LETTER_AT);
    auto* letterRenderer = letter->AddComponent<engine::SpriteRenderer>();
    letterRenderer->sortingOrder = LETTER_ORDER;
    cloud->cloudLetter = letterRenderer;
    cloud->rainbowAnimator = BuildRainbow(t);
    cloud->lightningAnimator = BuildLightning(t);
    return cloud;
}

/// Stars bursting from the middle of the view and falling away.
CongratulationStarParticles* BuildCelebration(engine::Transform* camera) {
    SceneBuild::StarBurst burst;
    burst.sprite = SpriteOf(CloudsArt::STAR, 128 / 0.55f);
    burst.sortingOrder = CELEBRATION_ORDER;
    burst.soundGameEnd = CloudsScene::SOUND_GAME_END;
    CongratulationStarParticles* celebration =
        SceneBuild::StarCelebration(camera, CloudsScene::Layer(), burst);
    celebration->transform()->SetLocalPosition({0, 0.5f, 10});
    return celebration;
}

/// Far puffs spread over the whole column, from below the first round to above the last; their
/// heights are in rounds (the layout multiplies by the spacing).
void BuildSky(engine::Transform* world, engine::Transform* camera, CloudsLayout& layout) {
    engine::GameObject* sky = Make("Sky", world);
    auto* parallax = sky->AddComponent<ParallaxLayer>();
    parallax->target = camera;
    parallax->follow = SKY_FOLLOW;
    art::ArtRandom random(44);
    for (int i = 0; i < FAR_PUFFS; ++i) {
        const float y = -0.9f + 3.4f * (static_cast<float>(i) + random.Range(0.1f, 0.9f)) / FAR_PUFFS;
        const float x = random.Range(-9.5f, 9.5f);
        const float scale = random.Range(0.55f, 1.0f);
        char name[24];
        std::snprintf(name, sizeof name, "FarPuff_%02d", i + 1);
        engine::SpriteRenderer* puff =
            Picture(name, sky->transform(), CloudsArt::FAR_PUFF, CLOUD_PIXELS_PER_UNIT, FAR_ORDER, {x, 0, 5});
        puff->color = {1, 1, 1, FAR_PUFF_ALPHA};
        puff->transform()->SetLocalScale({scale, scale, 1});
        layout.puffs.push_back(puff->transform());
        layout.puffPlaces.push_back({x, y});
    }
}

}  // namespace

// --- CloudsScene -------------------------------------------------------------------------------

int CloudsScene::Layer() {
    static const int layer = SceneBuild::NamedLayer(LAYER_NAME);
    return layer;
}

GameTransitionData CloudsScene::TransitionData() {
    GameTransitionData data;
    data.name = "Clouds";
    // The character crouches and leaps first; the camera follows it up.
    data.DelayUp = 0.4f;
    data.DurationUp = 1.5f;
    data.panSoundUpDelay = 0.2f;
    data.DurationDown = 1.3f;
    // The character's hop down off its cloud shows before the cameras follow it to the ground.
    data.DelayDown = 0.6f;
    data.CameraVerticalOffset = MainScene::CAMERA_Y + 12;
    // From below the first round, far enough for a tall portrait view.
    data.GameStartOffsetY = -14;
    return data;
}

GameClouds* CloudsScene::BuildGame(engine::Transform* parent) {
    const int layer = Layer();

    // The first enabled event system works and any other waits, so one here is always safe.
    Make("EventSystem", parent)->AddComponent<engine::EventSystem>();

    engine::GameObject* world = Make("CloudsWorld", parent);
    world->transform()->SetPosition({WORLD_X, 0, 0});

    engine::GameObject* cameraGo = Make("GameCamera", world->transform());
    cameraGo->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CloudsLayout::LANDSCAPE_SIZE;
    // Drawn over the main camera without clearing it, so the rounds float in the main sky.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 1;
    camera->cullingMask = 1 << layer;
    cameraGo->AddComponent<engine::PhysicsRaycaster>()->eventMask = 1 << layer;

    // The layout first: it places the rounds and clouds before anything reads their places.
    auto* layout = world->AddComponent<CloudsLayout>();
    layout->camera = camera;
    auto* game = world->AddComponent<GameClouds>();
    game->id = static_cast<int>(Enums::GameIDs::Clouds);
    game->gameCamera = camera;
    game->soundNameStart = SOUND_START;
    game->soundNameCorrect = SOUND_CORRECT;
    game->soundNameWrong = SOUND_WRONG;
    game->soundNameLevelUp = SOUND_LEVEL_UP;
    layout->game = game;

    BuildSky(world->transform(), cameraGo->transform(), *layout);
    for (int r = 0; r < ROUNDS; ++r) {
        engine::GameObject* roundGo = Make("Round" + std::to_string(r + 1), world->transform());
        auto* round = roundGo->AddComponent<CloudRound>();
        std::vector<engine::Ref<engine::Transform>> placed;
        for (int i = 0; i < CLOUDS_PER_ROUND; ++i) {
            Cloud* cloud = BuildCloud(i, roundGo->transform());
            round->clouds.push_back(cloud);
            placed.push_back(cloud->transform());
        }
        game->rounds.push_back(round);
        layout->rounds.push_back(roundGo->transform());
        layout->clouds.push_back(std::move(placed));
    }
    game->congratsParticles = BuildCelebration(cameraGo->transform());
    return game;
}

void CloudsScene::Build() {
    engine::GameObject* root = Make(SCENE, nullptr);
    GameClouds* game = BuildGame(root->transform());
    // The root's creation step initialises the game; in a build scope every field above is set
    // by then.
    root->AddComponent<GameRoot>()->game = game;
}

void CloudsScene::Register() {
    MiniGameTable::Supply(Enums::GameIDs::Clouds, TransitionData(),
                          {.emoji = "\xE2\x98\x81\xEF\xB8\x8F", .rim = art::Palette::BUTTON_TEAL});  // cloud
    const int layer = Layer();
    CloudsArt::Register();
    CloudCharacterTemplates::RegisterAll(layer);
    // The game's timings keep their defaults. Each cloud draws its character when it loads it:
    // which letters play is drawn only when a round starts.
    engine::SceneManager::RegisterScene(SCENE,
                                        {.prepare = [] { CloudsArt::Warm(); }, .build = [] { Build(); }});
}

void RegisterCloudsScene() {
    CloudsScene::Register();
}
