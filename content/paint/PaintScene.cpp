/*
 * Builds the paint mini-game's scene in code and registers it. Registration supplies the mini-game
 * table's row, names the two layers, registers the pictures and hands the scene manager a prepare
 * and a build callback. Build makes the root, has BuildGame fill it with camera, frame and canvas,
 * and adds GameRoot last, when the game pointer is known. The helpers at the top put objects on
 * the game's layer. Animate gives the frame its clips and state table, whose trigger and clip
 * names are constants shared with other classes, so both ends have to keep the same strings.
 */
#include "content/paint/PaintScene.h"

#include "art/Palette.h"
#include "content/MainScene.h"
#include "content/SceneBuild.h"
#include "content/paint/PaintArt.h"
#include "content/paint/PaintLayout.h"
#include "core/GameRoot.h"
#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/CongratulationStarParticles.h"
#include "paint/AnimatorPaintSounds.h"
#include "paint/GamePaint.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasIsMask.h"
#include "paint/PaintCanvasTargetArea.h"

using engine::Vector3;

namespace {

// --- Draw order inside the frame ---------------------------------------------------------------
constexpr int PAPER_ORDER = 1;
constexpr int COLOUR_ORDER = 2;
constexpr int OUTLINE_ORDER = 3;
// Above the outline, so the finished picture covers the lines as well as the paint when it fades
// in.
constexpr int REVEAL_ORDER = 4;
constexpr int BORDER_ORDER = 5;
// Well above the border's 5, so the stars fly in front of the whole frame and new layers can still
// be put between.
constexpr int CELEBRATION_ORDER = 30;

// --- The frame's motion (local to the frame holder, world units, seconds) ----------------------
/// Height the frame drops from: above the top of any view the layout makes.
constexpr float DROP_HEIGHT = 12;
/// It waits while the character catches its own frame and the camera starts climbing, then
/// drops into place with a small overshoot; the letter is said as it lands.
constexpr float DROP_START = 0.4f;
// The fall itself takes 0.45 seconds (0.4 to 0.85); the remaining 0.1 up to DROP_SETTLED is the
// rise back from the overshoot.
constexpr float DROP_LANDS = 0.85f;
constexpr float DROP_SETTLED = 0.95f;
constexpr float DROP_OVERSHOOT = 0.15f;
/// Thrown: a short dip, then up and away to the right, turning.
constexpr float THROW_DIP_AT = 0.15f;
constexpr float THROW_DIP = 0.3f;
// Has to stay below PaintScene::TRANSITION_OUT_DELAY: 0.8 against 1.0 leaves 0.2 seconds in which
// the frame is already gone before the way out ends.
constexpr float THROW_LENGTH = 0.8f;
constexpr float THROW_HEIGHT = 14;
constexpr float THROW_SIDEWAYS = 2;
constexpr float THROW_TURN_DEGREES = -25;

// The layer is set on each object separately, because the game camera's culling mask picks objects
// by it; an object left on another layer would be missing from the game's view.
engine::GameObject* Make(const std::string& name, engine::Transform* parent,
                         int layer = PaintScene::Layer()) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(layer);
    return go;
}

// Leaves the sprite without a texture. The colour, outline and reveal pictures stay that way here
// and are handed to GamePaint as renderers.
engine::SpriteRenderer* Picture(const std::string& name, engine::Transform* parent, int order) {
    auto* renderer = Make(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

// For pictures with a fixed texture path. The density is the scene's own, but the renderer is
// returned so that a caller can replace it, as the paper does.
engine::SpriteRenderer* Shared(const std::string& name, engine::Transform* parent, const std::string& path,
                               int order) {
    auto* renderer = Picture(name, parent, order);
    renderer->sprite.texture = engine::Resources::LoadTexture(path);
    renderer->sprite.pixelsPerUnit = PaintScene::PIXELS_PER_UNIT;
    return renderer;
}

engine::AnimationCurve Curve(engine::AnimationProperty property, std::vector<engine::Keyframe> keys,
                             engine::KeyInterpolation interpolation) {
    engine::AnimationCurve curve;
    curve.property = property;
    curve.keys = std::move(keys);
    curve.interpolation = interpolation;
    return curve;
}

/// The frame's three clips and the state table that plays them.
void Animate(engine::GameObject* frame) {
    using engine::AnimationProperty;
    using engine::KeyInterpolation;
    // The first two keys hold the same height, which keeps the frame still for 0.4 seconds.
    // Without the second one the easing would start at time 0 and the frame would creep down
    // during the wait. After that it goes from 12 to -0.15 and back up to 0.
    auto down = std::make_shared<engine::AnimationClip>(
        PaintScene::CLIP_DOWN, DROP_SETTLED,
        std::vector<engine::AnimationCurve>{Curve(AnimationProperty::LocalPosition,
                                                  {{0, {0, DROP_HEIGHT, 0}},
                                                   {DROP_START, {0, DROP_HEIGHT, 0}},
                                                   {DROP_LANDS, {0, -DROP_OVERSHOOT, 0}},
                                                   {DROP_SETTLED, {0, 0, 0}}},
                                                  KeyInterpolation::EaseInOut)},
        engine::WrapMode::Once);
    // Events carry the handler's name as text, so renaming a handler compiles without complaint
    // and has to be repeated here.
    down->AddEvent({.time = DROP_START, .functionName = "PlayDownSound"});
    down->AddEvent({.time = DROP_LANDS, .functionName = "PlayCatchSound"});

    // A single constant key pins the frame to the holder's origin. The clip has no motion, so its
    // length of 1 has no visible effect, and looping lets it last as long as the child paints.
    auto hold = std::make_shared<engine::AnimationClip>(
        PaintScene::CLIP_HOLD, 1,
        std::vector<engine::AnimationCurve>{
            Curve(AnimationProperty::LocalPosition, {{0, {0, 0, 0}}}, KeyInterpolation::Constant)},
        engine::WrapMode::Loop);

    // Both curves end at THROW_LENGTH, but the turn's first key is at the end of the dip: the
    // frame sinks upright to -0.3 by 0.15 seconds, then turns while it rises to 14.
    auto thrown = std::make_shared<engine::AnimationClip>(
        PaintScene::CLIP_THROW, THROW_LENGTH,
        std::vector<engine::AnimationCurve>{
            Curve(AnimationProperty::LocalPosition,
                  {{0, {0, 0, 0}},
                   {THROW_DIP_AT, {0, -THROW_DIP, 0}},
                   {THROW_LENGTH, {THROW_SIDEWAYS, THROW_HEIGHT, 0}}},
                  KeyInterpolation::EaseIn),
            Curve(AnimationProperty::LocalEulerAngles,
                  {{THROW_DIP_AT, {0, 0, 0}}, {THROW_LENGTH, {0, 0, THROW_TURN_DEGREES}}},
                  KeyInterpolation::EaseIn)},
        engine::WrapMode::Once);
    thrown->AddEvent({.time = THROW_DIP_AT, .functionName = "PlayUpSound"});

    auto* animation = frame->AddComponent<engine::Animation>();
    // The state table decides which clip runs; a clip started by the Animation component itself
    // would compete with it for the frame's position.
    animation->playAutomatically = false;
    animation->AddClip(down);
    animation->AddClip(hold);
    animation->AddClip(thrown);
    // Posed above the view from the first frame, before the state table starts the drop.
    frame->transform()->SetLocalPosition({0, DROP_HEIGHT, 0});

    // Down names Hold as the state that follows it, while Hold and Throw name none. Throw is
    // reached through the trigger that GamePaint owns, so its name is taken from there and not
    // typed again.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{GamePaint::THROW_TRIGGER, engine::AnimatorControllerParameterType::Trigger}};
    controller->states = {{"Down", PaintScene::CLIP_DOWN, "Hold"},
                          {"Hold", PaintScene::CLIP_HOLD, ""},
                          {"Throw", PaintScene::CLIP_THROW, ""}};
    controller->transitions = {
        {"", "Throw", {{engine::AnimatorConditionMode::If, GamePaint::THROW_TRIGGER}}}};
    controller->defaultState = "Down";
    frame->AddComponent<engine::Animator>()->SetController(controller);

    auto* sounds = frame->AddComponent<AnimatorPaintSounds>();
    sounds->soundNameUp = PaintScene::SOUND_UP;
    sounds->soundNameDown = PaintScene::SOUND_DOWN;
}

/// Stars bursting from the picture and falling away.
CongratulationStarParticles* BuildCelebration(engine::Transform* parent) {
    SceneBuild::StarBurst burst;
    burst.sprite.texture = engine::Resources::LoadTexture(PaintArt::STAR);
    // Makes 96 texture pixels span 0.55 world units, whatever density the other pictures use.
    burst.sprite.pixelsPerUnit = 96 / 0.55f;
    burst.sortingOrder = CELEBRATION_ORDER;
    burst.soundGameEnd = PaintScene::SOUND_GAME_END;
    return SceneBuild::StarCelebration(parent, PaintScene::Layer(), burst);
}

}  // namespace

// --- PaintScene --------------------------------------------------------------------------------

int PaintScene::Layer() {
    // The static local looks the layer up on the first call and keeps the number, so objects,
    // camera mask and later scene builds agree on it.
    static const int layer = SceneBuild::NamedLayer(LAYER_NAME);
    return layer;
}

int PaintScene::CanvasLayer() {
    static const int layer = SceneBuild::NamedLayer(CANVAS_LAYER_NAME);
    return layer;
}

GameTransitionData PaintScene::TransitionData() {
    GameTransitionData data;
    data.name = "Paint";
    data.DurationUp = 1;
    data.DelayUp = 0.3f;
    data.DurationDown = 1;
    data.DelayDown = 0;
    // Measured from the main camera's resting height, so changing CAMERA_Y moves the top of the
    // climb with it and the distance stays 9.
    data.CameraVerticalOffset = MainScene::CAMERA_Y + 9;
    data.GameStartOffsetY = -10;
    return data;
}

// Creates the camera first because the layout and the canvas both keep a pointer to it, then the
// frame from back to front, then the components that tie the pieces together. The caller still has
// to give the returned game to a GameRoot, as Build does.
GamePaint* PaintScene::BuildGame(engine::Transform* parent) {
    const int layer = Layer(), canvasLayer = CanvasLayer();

    engine::GameObject* cameraGo = Make("GameCamera", parent);
    cameraGo->transform()->SetPosition({WORLD_X, 0, -10});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Drawn over the main camera without clearing it, so the game slides in over the sky.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 1;
    // One bit for each layer: if the layers were 9 and 10, the mask would be 512 + 1024 = 1536.
    // Both are needed, since the canvas object is not on the layer of the pictures.
    camera->cullingMask = (1 << layer) | (1 << canvasLayer);

    // The holder and the frame are separate objects because the clips write the frame's local
    // position. The layout places the holder, and the drop and the throw then play relative to
    // wherever it stands.
    engine::GameObject* holder = Make("FrameHolder", parent);
    holder->transform()->SetPosition({WORLD_X, 0, 0});
    auto* layout = cameraGo->AddComponent<PaintLayout>();
    layout->camera = camera;
    layout->frameHolder = holder->transform();
    layout->home = {WORLD_X, 0};
    // Half of the picture plus a border on both sides, in world units. A picture 1024 pixels wide
    // gives 5.12, and each border pixel adds another 0.01 to the half size.
    layout->frameHalfSize = {
        static_cast<float>(PaintArt::PICTURE_WIDTH + 2 * PaintArt::FRAME_BORDER) * 0.5f / PIXELS_PER_UNIT,
        static_cast<float>(PaintArt::PICTURE_HEIGHT + 2 * PaintArt::FRAME_BORDER) * 0.5f / PIXELS_PER_UNIT};

    engine::GameObject* frame = Make("PictureFrame", holder->transform());
    // Dividing the density by the shrink factor stretches the smaller paper texture back to full
    // size. With a shrink of 4, for instance, 256 pixels at 25 per unit cover the same 10.24 units
    // as 1024 pixels at 100.
    Shared("Paper", frame->transform(), PaintArt::PAPER, PAPER_ORDER)->sprite.pixelsPerUnit =
        PIXELS_PER_UNIT / static_cast<float>(PaintArt::PAPER_SHRINK);
    engine::SpriteRenderer* colour = Picture("ColourPicture", frame->transform(), COLOUR_ORDER);
    engine::SpriteRenderer* outline = Picture("Outline", frame->transform(), OUTLINE_ORDER);
    engine::SpriteRenderer* reveal = Picture("Reveal", frame->transform(), REVEAL_ORDER);
    Shared("Border", frame->transform(), PaintArt::FRAME, BORDER_ORDER);

    // The canvas covers the picture pixel for pixel, so its pixels are the picture's and the
    // data document's rectangles are measured in them.
    engine::GameObject* canvasGo = Make("PaintCanvas", frame->transform(), canvasLayer);
    auto* canvas = canvasGo->AddComponent<Marrowind::Paint::PaintCanvas>();
    // The same constant names the layer that CanvasLayer looks up for this object; if the two
    // differed, the ray test would look on a layer where the canvas is not.
    canvas->layerMask = CANVAS_LAYER_NAME;
    canvas->width = PaintArt::PICTURE_WIDTH;
    canvas->height = PaintArt::PICTURE_HEIGHT;
    // The cast drops any fraction. PIXELS_PER_UNIT has to stay a whole number, or canvas pixels
    // and picture pixels drift apart.
    canvas->pixelUnits = static_cast<int>(PIXELS_PER_UNIT);
    canvas->targetCamera = camera;
    canvas->brush.brushTexture = engine::Resources::LoadTexture(PaintArt::BRUSH);
    canvas->brush.spacing = BRUSH_SPACING;
    canvas->brush.opacity = 1;
    canvas->brush.color = engine::Color::white();
    auto* mask = canvasGo->AddComponent<Marrowind::Paint::PaintCanvasIsMask>();
    // The same renderer also goes to GamePaint below, so the mask and the game work on one colour
    // picture.
    mask->revealSpriteRenderer = colour;
    mask->materialWithMaskShader = std::make_shared<engine::Material>(engine::Material::MASK_SHADER);
    auto* target = canvasGo->AddComponent<Marrowind::Paint::PaintCanvasTargetArea>();

    auto* game = frame->AddComponent<GamePaint>();
    game->id = static_cast<int>(Enums::GameIDs::Paint);
    game->gameCamera = camera;
    game->paintCanvas = canvas;
    game->paintTarget = target;
    game->colorSpriteRenderer = colour;
    game->outlineSpriteRenderer = outline;
    game->revealSpriteRenderer = reveal;
    game->transitionOutDelay = TRANSITION_OUT_DELAY;
    game->paintingLetterSoundDelay = LETTER_REPEAT_SECONDS;
    game->soundNameFrameUp = SOUND_FRAME_UP;
    game->paperColor = engine::Color::Hex(0xFFFDF7);
    Animate(frame);

    // Hung on the holder and not on the frame, so the stars keep their place when the frame is
    // thrown away.
    game->congratsParticles = BuildCelebration(holder->transform());
    return game;
}

void PaintScene::Build() {
    engine::GameObject* root = Make(SCENE, nullptr);
    GamePaint* game = BuildGame(root->transform());
    // The root's creation step initialises the game; in a build scope every field above is set
    // by then.
    root->AddComponent<GameRoot>()->game = game;
}

void PaintScene::Register() {
    MiniGameTable::Supply(Enums::GameIDs::Paint, TransitionData(),
                          {.emoji = "\xF0\x9F\x8E\xA8", .rim = art::Palette::BUTTON_ORANGE});  // a palette
    // Called for their effect, with the results unused: this claims both layer names at
    // registration, in a fixed order, before a build asks for them.
    Layer();
    CanvasLayer();
    PaintArt::Register();
    // Nothing is built here; the two callbacks are stored, with the picture warm-up kept apart
    // from the building of objects.
    engine::SceneManager::RegisterScene(SCENE,
                                        {.prepare = [] { PaintArt::Warm(""); }, .build = [] { Build(); }});
}

void RegisterPaintScene() {
    PaintScene::Register();
}
