#include "content/bubbles/BubblesScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/Palette.h"
#include "content/SceneBuild.h"
#include "content/bubbles/BubbleBoop.h"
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
#include "engine/render/Screen.h"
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
// The field is laid out for the screen it is built on (see BubblesScene::LayOut): rows of
// bubbles, every other row staggered when that gives bigger bubbles, filling the view with the
// back button's corner kept free.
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

/// Decorative bubbles in two of the field's free places, half a bubble's size, bobbing.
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

/// Room around the field inside the view, world units.
constexpr float FIELD_MARGIN = 0.1f;
/// A bubble's cell at full size: its diameter at the fullest wobble, plus the nudge both ways.
constexpr float CELL = BubblesScene::BUBBLE_DIAMETER * (1 + WOBBLE_RANGE) + 2 * BUBBLE_NUDGE;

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

Bubble* BuildBubble(int index, Vector3 localPosition, float scale, engine::Transform* parent) {
    char name[16];
    std::snprintf(name, sizeof name, "Bubble_%02d", index + 1);
    engine::GameObject* go = Make(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale({scale, scale, 1});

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
    wobble->scale = scale;
    wobble->xRange = WOBBLE_RANGE * scale;
    wobble->yRange = WOBBLE_RANGE * scale;
    wobble->speed = WOBBLE_SPEED;

    auto* bubble = go->AddComponent<Bubble>();
    bubble->randomOffset = BUBBLE_NUDGE * scale;
    bubble->bubbleParticlesPrefab = engine::Resources::LoadTemplate(BubblesScene::POP_PARTICLES);
    bubble->bubble = body;

    // The star behind the letter, shown when a correct bubble pops (the body is hidden then).
    engine::GameObject* star = Make("Star", go->transform());
    auto* starRenderer = star->AddComponent<engine::SpriteRenderer>();
    starRenderer->sprite = SpriteOf(BubblesArt::STAR, STAR_SIZE);
    starRenderer->sortingOrder = BUBBLE_ORDER;
    return bubble;
}

BubbleShowLetter* BuildDecoration(int index, Vector3 localPosition, float scale, engine::Transform* parent) {
    engine::GameObject* go = Make(index == 0 ? "AnimatedBubble_L" : "AnimatedBubble_R", parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale({DECORATION_SCALE * scale, DECORATION_SCALE * scale, 1});

    auto* body = go->AddComponent<engine::SpriteRenderer>();
    body->sprite = SpriteOf(BubblesArt::BUBBLE, BubblesScene::BUBBLE_DIAMETER);
    body->color = {1, 1, 1, 0.85f};
    body->sortingOrder = DECORATION_ORDER;
    auto* show = go->AddComponent<BubbleShowLetter>();
    show->bubbleLetterPrefab = engine::Resources::LoadTemplate(BubblesScene::LETTER_SET);
    show->bubble = body;
    // It looks poppable: a tap makes it wobble and boop.
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    const float side = BubblesScene::BUBBLE_DIAMETER * COLLIDER_FRACTION;
    area->size = {side, side};
    go->AddComponent<BubbleBoop>();

    // Bobs up and down; the two are half a swing apart.
    const float bobHeight = DECORATION_BOB * scale;
    const float phase = index == 0 ? 0.0f : bobHeight;
    engine::AnimationCurve bob;
    bob.property = engine::AnimationProperty::LocalPosition;
    bob.interpolation = engine::KeyInterpolation::EaseInOut;
    const Vector3 up = localPosition + Vector3{0, bobHeight - phase, 0};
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
    SceneBuild::StarBurst burst;
    burst.sprite = SpriteOf(BubblesArt::STAR, 0.55f);
    burst.sortingOrder = CELEBRATION_ORDER;
    burst.soundGameEnd = BubblesScene::SOUND_GAME_END;
    CongratulationStarParticles* celebration =
        SceneBuild::StarCelebration(parent, BubblesScene::Layer(), burst);
    celebration->transform()->SetLocalPosition({0, 0.5f, 0});
    return celebration;
}

}  // namespace

// --- BubblesScene ------------------------------------------------------------------------------

int BubblesScene::Layer() {
    static const int layer = SceneBuild::NamedLayer(LAYER_NAME);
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
    return ::BuildBubble(index, localPosition, 1.0f, parent);
}

BubblesScene::Field BubblesScene::LayOut(int screenWidth, int screenHeight) {
    const float halfHeight = CAMERA_SIZE;
    const float aspect =
        screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.6f;
    const float halfWidth = halfHeight * aspect;
    // The back button's corner, as the game screen's canvas scales it (width and height weighed
    // equally against 1280 × 800), in world units.
    const float uiScale =
        std::sqrt(static_cast<float>(std::max(screenWidth, 1)) / SceneBuild::REFERENCE_WIDTH *
                  static_cast<float>(std::max(screenHeight, 1)) / SceneBuild::REFERENCE_HEIGHT);
    const float pixelsPerUnit = static_cast<float>(std::max(screenHeight, 1)) / (2 * halfHeight);
    const float corner = BACK_BUTTON_REACH * uiScale / pixelsPerUnit;
    const float cornerRight = -halfWidth + corner, cornerBottom = halfHeight - corner;

    const float left = -halfWidth + FIELD_MARGIN, right = halfWidth - FIELD_MARGIN;
    const float bottom = -halfHeight + FIELD_MARGIN, top = halfHeight - FIELD_MARGIN;
    const size_t needed = BUBBLE_COUNT + 2;  // and the two decorations

    Field best;
    best.scale = -1;
    std::vector<Vector3> bestSlots;
    for (int rows = 1; rows <= 9; ++rows) {
        for (int columns = 1; columns <= 12; ++columns) {
            for (bool staggered : {false, true}) {
                if (staggered && (rows < 2 || columns < 2)) continue;
                const float pitchX = (right - left) / static_cast<float>(columns);
                const float pitchY = (top - bottom) / static_cast<float>(rows);
                // Neighbours: along a row, down a column (plain) or across to the next row's
                // staggered places.
                const float apart =
                    staggered ? std::min(pitchX, std::hypot(pitchX / 2, pitchY)) : std::min(pitchX, pitchY);
                // A hair under touching at the worst, so rounding never makes two meet.
                const float scale = std::min(1.0f, 0.99f * std::min(apart, std::min(pitchX, pitchY)) / CELL);
                if (scale < best.scale) continue;
                const float reach = CELL * scale / 2;
                std::vector<Vector3> slots;
                for (int r = 0; r < rows; ++r) {
                    const bool shifted = staggered && r % 2 == 1;
                    const int inRow = shifted ? columns - 1 : columns;
                    const float y = top - pitchY * (static_cast<float>(r) + 0.5f);
                    for (int c = 0; c < inRow; ++c) {
                        const float x = left + pitchX * (static_cast<float>(c) + (shifted ? 1.0f : 0.5f));
                        // Clear of the back button: the corner box and the bubble's reach apart.
                        const float dx = std::max(0.0f, x - cornerRight),
                                    dy = std::max(0.0f, cornerBottom - y);
                        if (std::hypot(dx, dy) < reach) continue;
                        slots.push_back({x, y, 0});
                    }
                }
                if (slots.size() < needed) continue;
                // Bigger bubbles win; at equal size, fewer empty places.
                if (scale > best.scale + 1e-4f || slots.size() < bestSlots.size()) {
                    best.scale = scale;
                    bestSlots = std::move(slots);
                }
            }
        }
    }

    // The bubbles take places spread evenly over all of them; two of the rest, far apart, take
    // the decorations.
    const size_t n = bestSlots.size();
    std::vector<bool> taken(n, false);
    for (size_t i = 0; i < BUBBLE_COUNT; ++i) {
        const size_t at = std::min(n - 1, (i * n + n / 2) / BUBBLE_COUNT);
        taken[at] = true;
        best.bubbles.push_back(bestSlots[at]);
    }
    std::vector<Vector3> free;
    for (size_t i = 0; i < n; ++i)
        if (!taken[i]) free.push_back(bestSlots[i]);
    best.decorations = {free.front(), free.back()};
    return best;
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
    const Field layout = LayOut(engine::Screen::width(), engine::Screen::height());
    for (size_t i = 0; i < layout.bubbles.size(); ++i)
        game->allBubbles.push_back(
            ::BuildBubble(static_cast<int>(i), layout.bubbles[i], layout.scale, field->transform()));

    engine::GameObject* decorations = Make("AnimatedBubbles", parent);
    decorations->transform()->SetPosition({WORLD_X, 0, 0});
    for (size_t i = 0; i < layout.decorations.size(); ++i)
        game->animatedBubbles.push_back(BuildDecoration(static_cast<int>(i), layout.decorations[i],
                                                        layout.scale, decorations->transform()));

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
