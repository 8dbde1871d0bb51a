#include "content/bubbles/BubblesScene.h"

#include <array>
#include <cstdio>
#include <vector>

#include "art/Palette.h"
#include "content/bubbles/BubblesArt.h"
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
#include "minigames/bubbles/AnimatorPlayBubbleSound.h"
#include "minigames/bubbles/Bubble.h"
#include "minigames/bubbles/BubbleShowLetter.h"
#include "minigames/bubbles/GameBubbles.h"
#include "minigames/bubbles/Wobble.h"

using engine::Vector3;

namespace {

// --- Layout (local to the Bubbles object, world units) -----------------------------------------
// Rows 2.5 apart sideways and 2.3 apart upwards, the middle row staggered: neighbours stand at
// least 2.5 apart (2.0 after both are nudged by BUBBLE_NUDGE), more than two bubbles at their
// fullest wobble (1.65 × 1.12 = 1.85). The top row's tops reach 3.2 at most, leaving 0.8 units
// (80 px) for the buttons; the bottom row stays 0.2 clear of the bottom edge.
// clang-format off
constexpr std::array<Vector3, 14> BUBBLE_POSITIONS = {{
    {-5.0f,  2.0f, 0}, {-2.5f,  2.0f, 0}, {0.0f,  2.0f, 0}, {2.5f,  2.0f, 0}, {5.0f,  2.0f, 0},
        {-3.75f, -0.3f, 0}, {-1.25f, -0.3f, 0}, {1.25f, -0.3f, 0}, {3.75f, -0.3f, 0},
    {-5.0f, -2.6f, 0}, {-2.5f, -2.6f, 0}, {0.0f, -2.6f, 0}, {2.5f, -2.6f, 0}, {5.0f, -2.6f, 0},
}};
// clang-format on
/// Radius of the random nudge at the start, world units.
constexpr float BUBBLE_NUDGE = 0.25f;
/// Wobble: amplitudes up to 12 %, a slow swing (at most 1.7 rad/s).
constexpr float WOBBLE_RANGE = 0.12f;
constexpr float WOBBLE_SPEED = 1.5f;
/// The tap area: a square a little inside the round bubble.
constexpr float COLLIDER_FRACTION = 0.9f;
/// The reward star's size across, world units.
constexpr float STAR_SIZE = 1.8f;
/// Letters: texture pixels per world unit (a "b" stands 0.9 units tall, an "a" 0.6).
constexpr float LETTER_PIXELS_PER_UNIT = 150;

/// Decorative bubbles at the ends of the middle row, a third of a bubble's size, bobbing.
constexpr std::array<Vector3, 2> DECORATION_POSITIONS = {{{-5.75f, -0.3f, 0}, {5.75f, -0.3f, 0}}};
constexpr float DECORATION_SCALE = 0.55f;
constexpr float DECORATION_BOB = 0.15f;
constexpr float DECORATION_BOB_SECONDS = 3;
/// The first decoration says the letter this far into its first bob: while the camera is still
/// sliding in, before the intro line.
constexpr float DECORATION_SAYS_LETTER_AT = 0.3f;
inline const std::string DECORATION_CLIP = "bubble_float";
/// The first decoration's first bob, played once and carrying the event that says the letter;
/// the looping bob follows.
inline const std::string DECORATION_FIRST_CLIP = "bubble_float_first";

/// Draw order: decorations behind the field; letters one above their bubble; bursts on top.
constexpr int DECORATION_ORDER = 2;
constexpr int BUBBLE_ORDER = 10;
constexpr int POP_ORDER = 20;
constexpr int CELEBRATION_ORDER = 30;

engine::GameObject* Make(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(BubblesScene::Layer());
    return go;
}

engine::SpriteRef SpriteOf(const std::string& path, float sizeAcross) {
    engine::SpriteRef sprite;
    sprite.texture = engine::Resources::LoadTexture(path);
    const float pixels = sprite.texture ? static_cast<float>(sprite.texture->width()) : 100.0f;
    sprite.pixelsPerUnit = pixels / sizeAcross;
    return sprite;
}

engine::SpriteRef LetterSprite(const std::string& letter) {
    engine::SpriteRef sprite;
    sprite.texture = engine::Resources::LoadTexture(BubblesArt::Letter(letter));
    sprite.pixelsPerUnit = LETTER_PIXELS_PER_UNIT;
    return sprite;
}

// --- Templates -------------------------------------------------------------------------------

/// One inactive child per letter, named as the letter.
engine::GameObject* BuildLetterSet(engine::Transform* parent) {
    engine::GameObject* set = Make("BubbleLetters", parent);
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        engine::GameObject* child = Make(letter, set->transform());
        auto* renderer = child->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = LetterSprite(letter);
        renderer->sortingOrder = BUBBLE_ORDER + 1;
        child->SetActive(false);
    }
    return set;
}

/// A puff of soft droplets in the bubble's tint; gone after a second.
engine::GameObject* BuildPopParticles(engine::Transform* parent) {
    engine::GameObject* go = Make("BubblePopParticles", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = 0.05f;
    particles->emissionRate = 0;
    particles->burstCount = 16;
    particles->startLifetime = 0.45f;
    particles->startSpeedMin = 2.0f;
    particles->startSpeedMax = 4.0f;
    particles->startSize = 0.2f;
    particles->startColor = art::Palette::Lighten(art::Palette::BUBBLE, 0.3f);
    particles->colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color{1, 1, 1, 0});
    particles->coneAngle = 180;
    particles->shapeRadius = BubblesScene::BUBBLE_DIAMETER * 0.4f;
    particles->gravity = {0, -2.0f, 0};
    particles->sprite = SpriteOf(BubblesArt::PARTICLE, 0.2f);
    particles->sortingOrder = POP_ORDER;
    engine::Object::Destroy(go, 1.0f);
    return go;
}

// --- Scene pieces ----------------------------------------------------------------------------

Bubble* BuildBubble(int index, Vector3 localPosition, engine::Transform* parent) {
    char name[16];
    std::snprintf(name, sizeof name, "Bubble_%02d", index + 1);
    engine::GameObject* go = Make(name, parent);
    go->transform()->SetLocalPosition(localPosition);

    auto* body = go->AddComponent<engine::SpriteRenderer>();
    body->sprite = SpriteOf(BubblesArt::BUBBLE, BubblesScene::BUBBLE_DIAMETER);
    body->sortingOrder = BUBBLE_ORDER;

    auto* show = go->AddComponent<BubbleShowLetter>();
    show->bubbleLetterPrefab = engine::Resources::LoadTemplate(BubblesScene::LETTER_SET);
    show->bubble = body;

    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    const float side = BubblesScene::BUBBLE_DIAMETER * COLLIDER_FRACTION;
    collider->size = {side, side};

    auto* wobble = go->AddComponent<Wobble>();
    wobble->xRange = WOBBLE_RANGE;
    wobble->yRange = WOBBLE_RANGE;
    wobble->speed = WOBBLE_SPEED;

    auto* bubble = go->AddComponent<Bubble>();
    bubble->randomOffset = BUBBLE_NUDGE;
    bubble->bubbleParticlesPrefab = engine::Resources::LoadTemplate(BubblesScene::POP_PARTICLES);
    bubble->bubble = body;

    // The star behind the letter, shown when a correct bubble pops (the body is hidden then).
    engine::GameObject* star = Make("Star", go->transform());
    auto* starRenderer = star->AddComponent<engine::SpriteRenderer>();
    starRenderer->sprite = SpriteOf(BubblesArt::STAR, STAR_SIZE);
    starRenderer->sortingOrder = BUBBLE_ORDER;
    return bubble;
}

BubbleShowLetter* BuildDecoration(int index, Vector3 localPosition, engine::Transform* parent) {
    engine::GameObject* go = Make(index == 0 ? "AnimatedBubble_L" : "AnimatedBubble_R", parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale({DECORATION_SCALE, DECORATION_SCALE, 1});

    auto* body = go->AddComponent<engine::SpriteRenderer>();
    body->sprite = SpriteOf(BubblesArt::BUBBLE, BubblesScene::BUBBLE_DIAMETER);
    body->color = {1, 1, 1, 0.85f};
    body->sortingOrder = DECORATION_ORDER;
    auto* show = go->AddComponent<BubbleShowLetter>();
    show->bubbleLetterPrefab = engine::Resources::LoadTemplate(BubblesScene::LETTER_SET);
    show->bubble = body;

    // Bobs up and down; the two are half a swing apart.
    const float phase = index == 0 ? 0.0f : DECORATION_BOB;
    engine::AnimationCurve bob;
    bob.property = engine::AnimationProperty::LocalPosition;
    bob.interpolation = engine::KeyInterpolation::EaseInOut;
    const Vector3 up = localPosition + Vector3{0, DECORATION_BOB - phase, 0};
    const Vector3 down = localPosition + Vector3{0, phase, 0};
    bob.keys = {{0, down}, {DECORATION_BOB_SECONDS / 2, up}, {DECORATION_BOB_SECONDS, down}};
    auto* animation = go->AddComponent<engine::Animation>();
    auto loop = std::make_shared<engine::AnimationClip>(DECORATION_CLIP, DECORATION_BOB_SECONDS,
                                                        std::vector<engine::AnimationCurve>{bob},
                                                        engine::WrapMode::Loop);
    if (index != 0) {
        animation->clip = loop;
        return show;
    }

    // The first decoration says the letter once, from an event of its first bob; an animator
    // then hands over to the looping bob, which says nothing.
    go->AddComponent<AnimatorPlayBubbleSound>();
    auto first = std::make_shared<engine::AnimationClip>(DECORATION_FIRST_CLIP, DECORATION_BOB_SECONDS,
                                                         std::vector<engine::AnimationCurve>{bob},
                                                         engine::WrapMode::Once);
    first->AddEvent({.time = DECORATION_SAYS_LETTER_AT, .functionName = "PlaySound"});
    animation->playAutomatically = false;
    animation->clip = first;
    animation->AddClip(loop);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"First", DECORATION_FIRST_CLIP, "Float"}, {"Float", DECORATION_CLIP, ""}};
    controller->defaultState = "First";
    go->AddComponent<engine::Animator>()->SetController(controller);
    return show;
}

/// Stars bursting from the middle of the field and falling away, with a few more twinkling
/// out for a second and a half.
CongratulationStarParticles* BuildCelebration(engine::Transform* parent) {
    engine::GameObject* go = Make("CongratsParticles", parent);
    go->transform()->SetLocalPosition({0, 0.5f, 0});
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1.5f;
    particles->burstCount = 40;
    particles->emissionRate = 14;
    particles->startLifetime = 2.2f;
    particles->startSpeedMin = 3.0f;
    particles->startSpeedMax = 7.0f;
    particles->startSize = 0.55f;
    particles->colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color{1, 1, 1, 0});
    particles->coneAngle = 180;
    particles->gravity = {0, -4.0f, 0};
    particles->sprite = SpriteOf(BubblesArt::STAR, 0.55f);
    particles->sortingOrder = CELEBRATION_ORDER;
    auto* celebration = go->AddComponent<CongratulationStarParticles>();
    celebration->soundGameEnd = BubblesScene::SOUND_GAME_END;
    go->SetActive(false);
    return celebration;
}

}  // namespace

// --- BubblesScene ------------------------------------------------------------------------------

int BubblesScene::Layer() {
    static const int layer = [] {
        if (int found = engine::LayerMask::NameToLayer(LAYER_NAME); found >= 0) return found;
        for (int l = 9; l < engine::LayerMask::MAX_LAYERS; ++l) {
            if (engine::LayerMask::LayerToName(l).empty()) {
                engine::LayerMask::SetLayerName(l, LAYER_NAME);
                return l;
            }
        }
        engine::Log::Warning("[BubblesScene] No free layer for the bubbles game; it uses the default layer.");
        return 0;
    }();
    return layer;
}

GameTransitionData BubblesScene::TransitionData() {
    GameTransitionData data;
    data.name = "Bubbles";
    data.DurationUp = 1;
    data.DelayUp = 0;
    data.DurationDown = 1;
    data.DelayDown = 0;
    data.CameraVerticalOffset = 10;
    data.GameStartOffsetY = -10;
    return data;
}

Bubble* BubblesScene::BuildBubble(int index, Vector3 localPosition, engine::Transform* parent) {
    return ::BuildBubble(index, localPosition, parent);
}

GameBubbles* BubblesScene::BuildGame(engine::Transform* parent) {
    const int layer = Layer();

    engine::GameObject* cameraGo = Make("GameCamera", parent);
    cameraGo->transform()->SetPosition({WORLD_X, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_SIZE;
    // Drawn over the main camera without clearing it, so the game slides in over the sky.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 1;
    camera->cullingMask = 1 << layer;
    cameraGo->AddComponent<engine::PhysicsRaycaster>()->eventMask = 1 << layer;

    // The first enabled event system works and any other waits, so one here is always safe.
    Make("EventSystem", parent)->AddComponent<engine::EventSystem>();

    engine::GameObject* field = Make("Bubbles", parent);
    field->transform()->SetPosition({WORLD_X, 0, 0});
    auto* game = field->AddComponent<GameBubbles>();
    game->id = static_cast<int>(Enums::GameIDs::Bubbles);
    game->gameCamera = camera;
    game->numBubbles = NUM_BUBBLES;
    game->numCorrectBubbles = NUM_CORRECT_BUBBLES;
    game->soundPopId = SOUND_POP;
    game->soundCorrectId = SOUND_CORRECT;
    game->soundInCorrectId = SOUND_WRONG;
    for (size_t i = 0; i < BUBBLE_POSITIONS.size(); ++i)
        game->allBubbles.push_back(BuildBubble(static_cast<int>(i), BUBBLE_POSITIONS[i], field->transform()));

    engine::GameObject* decorations = Make("AnimatedBubbles", parent);
    decorations->transform()->SetPosition({WORLD_X, 0, 0});
    for (size_t i = 0; i < DECORATION_POSITIONS.size(); ++i)
        game->animatedBubbles.push_back(
            BuildDecoration(static_cast<int>(i), DECORATION_POSITIONS[i], decorations->transform()));

    engine::GameObject* celebrationParent = Make("Celebration", parent);
    celebrationParent->transform()->SetPosition({WORLD_X, 0, 0});
    game->congratsParticles = BuildCelebration(celebrationParent->transform());
    return game;
}

void BubblesScene::Build() {
    engine::GameObject* root = Make(SCENE, nullptr);
    GameBubbles* game = BuildGame(root->transform());
    // The root's creation step initialises the game; in a build scope every field above is set
    // by then. Init only gives the bubbles their roles and letters, which their own creation
    // steps leave alone.
    root->AddComponent<GameRoot>()->game = game;
}

void BubblesScene::Register() {
    MiniGameTable::Supply(Enums::GameIDs::Bubbles, TransitionData(),
                          {.emoji = "\xF0\x9F\xAB\xA7", .rim = art::Palette::BUTTON_BLUE});  // bubbles
    Layer();
    BubblesArt::Register();
    engine::Resources::RegisterTemplate(LETTER_SET, BuildLetterSet, [] {
        for (const std::string& letter : Globals::ALPHABET_ARR)
            engine::Resources::LoadTexture(BubblesArt::Letter(letter));
    });
    engine::Resources::RegisterTemplate(POP_PARTICLES, BuildPopParticles,
                                        [] { engine::Resources::LoadTexture(BubblesArt::PARTICLE); });
    engine::SceneManager::RegisterScene(SCENE, {.prepare =
                                                    [] {
                                                        BubblesArt::Warm();
                                                        engine::Resources::LoadTemplate(LETTER_SET);
                                                        engine::Resources::LoadTemplate(POP_PARTICLES);
                                                    },
                                                .build = [] { Build(); }});
}

void RegisterBubblesScene() {
    BubblesScene::Register();
}
