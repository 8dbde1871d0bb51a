#include "content/MainScene.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "art/Canvas.h"
#include "art/Icon.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "characters/CharacterDynamicLoader.h"
#include "characters/CustomAssetsLoadedFromResources.h"
#include "characters/NewCharacterManager.h"
#include "characters/RisingLetter.h"
#include "characters/SongModeWrapper.h"
#include "characters/SwipeDetector.h"
#include "content/HoldRing.h"
#include "content/MainArt.h"
#include "content/ParallaxLayer.h"
#include "content/PointerPressRelay.h"
#include "content/RisingLetterPicture.h"
#include "content/SceneBuild.h"
#include "content/ScreenShapeLayout.h"
#include "content/ShakeReaction.h"
#include "content/TitleCharacter.h"
#include "content/TouchDistances.h"
#include "content/WorldOverlay.h"
#include "content/characters/CharacterTemplates.h"
#include "content/parents/AlertDialogTemplate.h"
#include "content/trailers/TrailersContent.h"
#include "core/AnalyticsHelper.h"
#include "core/CameraController.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/MiniGameTable.h"
#include "device/AutoFillSprite.h"
#include "device/ChangeAtlasBasedUponScreen.h"
#include "device/DetectShaking.h"
#include "device/FPSDisplay.h"
#include "device/GarbageCollectorTrigger.h"
#include "device/StayAwake.h"
#include "device/TargetFPS.h"
#include "engine/Application.h"
#include "engine/AsyncLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "parents/RateMe.h"
#include "trailers/TrailerButton.h"
#include "ui/AndroidBackButton.h"
#include "ui/BtnCustomisation.h"
#include "ui/BtnScale.h"
#include "ui/ButtonClickAnimation.h"
#include "ui/ButtonClickSound.h"
#include "ui/GameScreen.h"
#include "ui/LoaderWheelSpin.h"
#include "ui/SingleClick.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"
#include "ui/marrowind/SingleClick.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// ---- Pictures of the templates ---------------------------------------------------------------

/// Hue of a letter's rising picture: a golden-angle walk, so neighbours never look alike.
engine::Color LetterHue(size_t index) {
    return art::Palette::FromHsv(static_cast<float>(index) * 137.5f + 10.0f, 0.62f, 0.95f);
}
std::string RisingLetterPath(const std::string& letter) {
    return "Textures/RisingLetters/" + letter;
}
const std::string SIGNPOST_PICTURE = "Textures/World/Signpost";
/// The ring that fills around the parents button while it is held.
const std::string HOLD_RING_PICTURE = "Textures/UI/HoldRing";
constexpr int HOLD_RING_SIDE = 132;

engine::TexturePtr HoldRingPicture() {
    art::Canvas canvas(HOLD_RING_SIDE, HOLD_RING_SIDE);
    const float c = HOLD_RING_SIDE / 2.0f;
    canvas.NewPath();
    canvas.AppendCircle(c, c, c - 9);
    canvas.Stroke(art::Palette::Darken(art::Palette::STAR_GOLD, 0.25f), {.width = 14});
    canvas.NewPath();
    canvas.AppendCircle(c, c, c - 9);
    canvas.Stroke(art::Palette::STAR_GOLD, {.width = 9});
    canvas.NewPath();
    return canvas.ToTexture("hold ring");
}

/// Rising letters: big enough to read across a room (an "a" a quarter of the window tall), in
/// front of everything but a pop-up (the parents area's canvas is 10).
constexpr float LETTER_PPU = 100;
constexpr int LETTER_SIZE = 400;
constexpr int LETTER_OVERLAY_ORDER = 5;
/// Reference pixels from the screen's bottom edge to the loading wheel's centre.
constexpr float LOADING_WHEEL_Y = 80;

engine::TexturePtr SignpostPicture() {
    constexpr int W = 220, H = 260;
    const engine::Color wood = engine::Color::Hex(0xF2C58A), post = engine::Color::Hex(0xB07A48);
    art::Canvas canvas(W, H);
    canvas.DrawWithShadow(
        {.offsetX = 0, .offsetY = 5, .blur = 8, .color = {0.2f, 0.25f, 0.2f, 0.3f}}, [&](art::Canvas& c) {
            c.NewPath();
            c.AppendRoundedRect(96, 100, 28, 150, 10);
            c.Fill(post);
            c.Stroke(art::Palette::Darken(post, 0.3f), {.width = 4});
            c.NewPath();
            c.AppendRoundedRect(14, 14, W - 28, 128, 24);
            c.Fill(art::Gradient::Linear({0, 14}, {0, 142}, art::Palette::Lighten(wood, 0.2f), wood));
            c.Stroke(art::Palette::Darken(wood, 0.35f), {.width = 6});
            c.NewPath();
        });
    art::DrawIcon(canvas, art::Icon::Music, W / 2.0f, 78, 92, art::Palette::BUTTON_PURPLE);
    return canvas.ToTexture("signpost");
}

void RegisterTemplatePictures() {
    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i) {
        const std::string& letter = Globals::ALPHABET_ARR[i];
        const std::string path = RisingLetterPath(letter);
        const engine::Color hue = LetterHue(i);
        engine::Resources::RegisterTextureProvider(
            path,
            [letter, hue](const std::string&) {
                return art::LetterTexture({.text = letter, .size = LETTER_SIZE, .fill = hue});
            },
            [path] { return std::vector<std::string>{path}; });
    }
    engine::Resources::RegisterTextureProvider(
        SIGNPOST_PICTURE, [](const std::string&) { return SignpostPicture(); },
        [] { return std::vector<std::string>{SIGNPOST_PICTURE}; });
    engine::Resources::RegisterTextureProvider(
        HOLD_RING_PICTURE, [](const std::string&) { return HoldRingPicture(); },
        [] { return std::vector<std::string>{HOLD_RING_PICTURE}; });
}

GameObject* BuildRisingLetters(Transform* parent) {
    // The instance lives in the world, where the effect moves it; its picture is drawn in an
    // overlay of its own, over the game buttons and the screens' buttons (not over a pop-up).
    GameObject* root = GameObject::Create("RisingLetters", parent);
    GameObject* canvas = SceneBuild::Canvas("RisingLetterOverlay", LETTER_OVERLAY_ORDER, false);
    engine::RectTransform* anchor = SceneBuild::Rect("Anchor", canvas->transform(), {0, 0}, {0, 0}, {10, 10});
    engine::RectTransform* letterRect = SceneBuild::Rect("Letter", anchor, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* image = letterRect->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;

    auto* overlay = root->AddComponent<WorldOverlay>();
    overlay->overlay = canvas;
    overlay->anchor = anchor;
    auto* picture = root->AddComponent<RisingLetterPicture>();
    picture->image = image;
    picture->canvas = canvas->GetComponent<engine::Canvas>();
    picture->pixelsPerUnit = LETTER_PPU;
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        GameObject::Create(letter, root->transform())->SetActive(false);
        picture->pictures[letter] = RisingLetterPath(letter);
    }
    return root;
}

GameObject* BuildSignpost(Transform* parent) {
    // A wooden sign with a music note on it at the start of the row: this way to the sing-along.
    GameObject* root = GameObject::Create("Signpost", parent);
    SceneBuild::Sprite("Sign", root->transform(), SIGNPOST_PICTURE, 100, 2, {0, 1.3f, 0});
    return root;
}

// ---- The world ------------------------------------------------------------------------------

struct LayerSpec {
    const char* name;
    const std::string* texture;
    float pixelsPerUnit;
    float tileWidthPixels;  // 0: one stretched picture
    float y;                // world y of the pictures' centres
    Vector2 follow;
    int sortingOrder;
    Vector3 scale;  // of a stretched picture
};

constexpr int SKY_SORTING = -100;

void BuildWorld(Transform* camera) {
    GameObject* world = GameObject::Create("World");
    const LayerSpec layers[] = {
        // The sky moves with the camera sideways and most of the way up and down; its 8 × 512
        // gradient is stretched to 34 × 36 units.
        {"Sky", &MainArt::SKY, 512.0f / 36.0f, 0, 4, {1, 0.85f}, SKY_SORTING, {60, 1, 1}},
        {"Clouds", &MainArt::CLOUDS, 80, MainArt::CLOUDS_TILE_WIDTH, 4.6f, {0.75f, 0.3f}, -90, {1, 1, 1}},
        {"HillsBack",
         &MainArt::HILLS_BACK,
         60,
         MainArt::HILLS_TILE_WIDTH,
         2.4f,
         {0.6f, 0.25f},
         -80,
         {1, 1, 1}},
        {"HillsMiddle",
         &MainArt::HILLS_MIDDLE,
         70,
         MainArt::HILLS_TILE_WIDTH,
         1.45f,
         {0.35f, 0.1f},
         -70,
         {1, 1, 1}},
        // The characters stand in the front meadow (its ridge runs just above y = 0): it does not
        // drift.
        {"HillsFront", &MainArt::HILLS_FRONT, 80, MainArt::HILLS_TILE_WIDTH, 0.25f, {0, 0}, -60, {1, 1, 1}},
        // The meadow's ground below the front hills (behind their lower edge), for the camera's
        // trips down to a mini-game.
        {"Ground", &MainArt::GROUND, 4, 0, -15.9f, {1, 0}, -65, {40, 28, 1}},
    };
    constexpr int TILES = 3;
    for (const LayerSpec& spec : layers) {
        GameObject* layer = GameObject::Create(spec.name, world->transform());
        layer->transform()->SetPosition({0, spec.y, 0});
        auto* parallax = layer->AddComponent<ParallaxLayer>();
        parallax->target = camera;
        parallax->follow = spec.follow;
        if (spec.tileWidthPixels > 0) {
            parallax->tileWidth = spec.tileWidthPixels / spec.pixelsPerUnit;
            for (int k = 0; k < TILES; ++k)
                SceneBuild::Sprite(std::string(spec.name) + "Tile" + std::to_string(k), layer->transform(),
                                   *spec.texture, spec.pixelsPerUnit, spec.sortingOrder);
        } else {
            engine::SpriteRenderer* sprite =
                SceneBuild::Sprite(std::string(spec.name) + "Picture", layer->transform(), *spec.texture,
                                   spec.pixelsPerUnit, spec.sortingOrder);
            sprite->transform()->SetLocalScale(spec.scale);
            if (spec.sortingOrder == SKY_SORTING) {
                // The sky spans the view sideways on every window shape (it moves with the
                // camera sideways); its height is kept, for the camera's climbs.
                auto* fill = sprite->gameObject()->AddComponent<Marrowind::AutoFillSprite>();
                fill->fillWidth = true;
                fill->fillHeight = false;
            }
        }
    }
}

engine::Camera* BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    // The title screen's home: x = 0, at the row's height.
    go->transform()->SetPosition({0, MainScene::CAMERA_Y, MainScene::CAMERA_Z});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = MainScene::CAMERA_SIZE;
    camera->backgroundColor = art::Palette::SKY_BOTTOM;
    // Taps on the selected character reach it through this camera's ray.
    go->AddComponent<engine::PhysicsRaycaster>()->eventMask = engine::LayerMask::GetMask("Characters");
    auto* controller = go->AddComponent<CameraController>();
    controller->horizontalDuration = 1;
    controller->soundPan = MainScene::CUE_PAN;
    controller->characterStartPos = MainScene::CharacterStartPos();
    return camera;
}

// ---- Device and display ---------------------------------------------------------------------

void BuildDevice() {
    // Created before the UI: its start (the sprite resolution) comes before the buttons' starts.
    GameObject* go = GameObject::Create("Device");
    go->AddComponent<Marrowind::TargetFPS>()->targetFPS = MainScene::TARGET_FPS;
    go->AddComponent<Marrowind::StayAwake>();
    go->AddComponent<GarbageCollectorTrigger>()->frameCount = MainScene::GC_FRAME_COUNT;
    go->AddComponent<Marrowind::ChangeAtlasBasedUponScreen>()->minScreen = MainScene::MIN_SCREEN;
    auto* shaking = go->AddComponent<Marrowind::DetectShaking>();
    shaking->threshold = 1.4f;
    shaking->sampleDuration = 0.5f;
    shaking->shakeThrottleDuration = 1;
    auto* reaction = go->AddComponent<ShakeReaction>();
    shaking->ShakeAction.Add(reaction, &ShakeReaction::OnShake);
    if (MainScene::showFps) GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
}

// ---- The character row ----------------------------------------------------------------------

NewCharacterManager* BuildCharacterRow() {
    GameObject* go = GameObject::Create("CharacterManager");
    go->AddComponent<SwipeDetector>();
    auto* wrapper = go->AddComponent<SongModeWrapper>();
    CharactersLinearMode& song = wrapper->charactersLinearMode;
    song.cameraOffset = 0.6f;
    song.cameraOffsetEase = engine::EaseType::EaseInOutSine;
    song.soundSongIntro = MainScene::CUE_SONG_INTRO;
    song.introSongDuration = 2.5f;
    song.soundSongOutro = MainScene::CUE_SONG_OUTRO;
    song.outroSongDuration = 2.5f;

    GameObject* row = GameObject::Create("Characters", go->transform());
    row->transform()->SetLocalPosition({MainScene::ROW_X, 0, 0});
    auto* loader = row->AddComponent<CharacterDynamicLoader>();
    loader->numToSave = 5;
    loader->prefabPath = MainScene::CHARACTERS_FOLDER;
    loader->characterOffset = MainScene::CHARACTER_OFFSET;

    // All 26 stand in the scene from the start, placed and turned exactly as the loader places
    // the ones it loads back later, so a reloaded character looks like the one it replaces.
    for (size_t i = 0; i < Globals::ALPHABET_ARR.size(); ++i) {
        const std::string& letter = Globals::ALPHABET_ARR[i];
        engine::TemplatePtr character = engine::Resources::LoadTemplate(loader->prefabPath + letter);
        GameObject* instance = character ? character->Instantiate(row->transform()) : nullptr;
        if (!instance) continue;  // Resources has named the path; the slot stays empty
        instance->SetName(letter);
        instance->transform()->SetLocalPosition({loader->characterOffset * static_cast<float>(i), 0, 0});
        instance->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    }

    auto* manager = go->AddComponent<NewCharacterManager>();
    manager->characterDynamicLoader = loader;
    // About 70 px at 1280 × 800: a wobbly tap on the selected character is a tap, not a swipe.
    auto* distances = go->AddComponent<TouchDistances>();
    distances->swipeDistance = MainScene::SWIPE_DISTANCE;
    distances->referenceShortSide = MainScene::SWIPE_REFERENCE_SHORT_SIDE;
    distances->swipeDetector = go->GetComponent<SwipeDetector>();
    distances->loader = loader;
    return manager;
}

RisingLetter* BuildRisingLetter() {
    GameObject* go = GameObject::Create("RisingLetter");
    // A letter rises to a local height of this object's height + `distance`, so to twice the
    // height + `distance` in the world: 4.9, where the biggest letter is still whole in the view
    // (the camera frames 6.4 down to -1.6).
    go->transform()->SetPosition({0, 1.0f, 0});
    auto* rising = go->AddComponent<RisingLetter>();
    rising->rotation = 20;
    rising->distance = 2.9f;
    rising->duration = 1.6f;
    rising->scale = 1;
    rising->zOffset = 1;
    rising->onlyInSongMode = true;
    rising->lettersPrefab = engine::Resources::LoadTemplate(MainScene::LETTERS_TEMPLATE);
    return rising;
}

// ---- The UI ---------------------------------------------------------------------------------

/// The title is fully in, its play button takes touches and nothing lies over it (the parents
/// area, a trailer or a grown-ups' dialog).
bool TitleTakesTouches(const TitleScreen& title) {
    const engine::Button* play = title.btnGame.get();
    const engine::GameObject* go = play ? play->gameObject() : nullptr;
    const engine::Image* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->raycastTarget || !go->activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!rect || !events) return false;
    const auto corners = rect->GetWorldCorners();
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, hits);
    return !hits.empty() && hits.front().gameObject.get() == go;
}

TitleScreen* BuildTitleScreen(Transform* canvas) {
    engine::RectTransform* rect = SceneBuild::Stretch("TitleScreen", canvas);
    auto* title = rect->gameObject()->AddComponent<TitleScreen>();

    // The logo and the two play buttons stand together in the middle; on a portrait screen they
    // move up, leaving the meadow below them to the two characters.
    engine::RectTransform* middle = SceneBuild::Rect("Middle", rect, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* shape = rect->gameObject()->AddComponent<ScreenShapeLayout>();
    shape->placements.push_back({.rect = middle,
                                 .anchor = {0.5f, 0.5f},
                                 .position = {0, 0},
                                 .portraitAnchor = {0.5f, 0.5f},
                                 .portraitPosition = {0, MainScene::TITLE_PORTRAIT_RAISE}});

    // The logo: the title screen gives it its picture ("Textures/" + logoZorbly) and height.
    engine::RectTransform* logo = SceneBuild::Rect("Logo", middle, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* logoImage = logo->gameObject()->AddComponent<engine::Image>();
    logoImage->raycastTarget = false;
    title->logoDynamic = logoImage;
    title->logoZorbly = MainArt::LOGO_NAME;
    title->logoZorblyPosY = 170;

    // The two play buttons side by side below the logo; the grown-ups' and the trailer buttons
    // small in the bottom corners, out of a child's way.
    engine::Button* game = SceneBuild::CandyButton("PlayButton", middle, "play", {0.5f, 0.5f}, {-140, -120});
    engine::Button* song = SceneBuild::CandyButton("SongButton", middle, "song", {0.5f, 0.5f}, {140, -120});
    engine::Button* parents = SceneBuild::CandyButton("ParentsButton", rect, "parents", {0, 0}, {84, 84});
    engine::Button* trailer = SceneBuild::CandyButton("TrailerButton", rect, "trailer", {1, 0}, {-84, 84});
    engine::Button* spare =
        SceneBuild::CandyButton("SparePlayButton", middle, "play", {0.5f, 0.5f}, {0, -120});
    title->btnGame = game;
    title->btnSong = song;
    title->btnParents = parents;
    title->btnTrailer = trailer;
    title->btnPlayV1 = spare;

    game->onClick.Add(title, &TitleScreen::OnClickGame);
    song->onClick.Add(title, &TitleScreen::OnClickSong);
    for (engine::Button* play : {game, song}) {
        auto* press = play->gameObject()->AddComponent<BtnScale>();
        press->scaleDown = {0.93f, 0.93f, 1};
        // One press per showing of the title: a double tap can never choose twice.
        play->gameObject()->AddComponent<BtnCustomisation>()->singleClick = true;
    }
    // The grown-ups' button opens only when held; it shrinks a little while held.
    auto* hold = parents->gameObject()->AddComponent<PointerPressRelay>();
    hold->PointerDownEvent.Add(title, &TitleScreen::OnGrownUpsPress);
    hold->PointerUpEvent.Add(title, &TitleScreen::OnGrownUpsRelease);
    auto* holdScale = parents->gameObject()->AddComponent<BtnScale>();
    holdScale->scaleDown = {0.88f, 0.88f, 1};
    // A golden ring fills around it while it is held, over the time the hold takes.
    engine::Image* ringImage =
        SceneBuild::Picture("HoldRing", parents->transform(), HOLD_RING_PICTURE, {0.5f, 0.5f}, {0, 0});
    ringImage->raycastTarget = false;
    ringImage->type = engine::Image::Type::Filled;
    ringImage->fillMethod = engine::Image::FillMethod::Radial360;
    ringImage->fillOrigin = 2;  // from the top, clockwise
    auto* ring = parents->gameObject()->AddComponent<HoldRing>();
    ring->ring = ringImage;
    ring->holdSeconds = 2;
    hold->PointerDownEvent.Add(ring, &HoldRing::OnPress);
    hold->PointerUpEvent.Add(ring, &HoldRing::OnRelease);
    // The film button opens the game trailer (its launcher plays the press cue) and stays locked
    // a moment so taps cannot pile up; the downloaded trailer button waits in the top-right
    // corner until the content server has answered.
    auto* trailerLock = trailer->gameObject()->AddComponent<Marrowind::SingleClick>();
    trailer->onClick.Add(trailerLock, &Marrowind::SingleClick::OnInteraction);
    TrailersContent::WireGameTrailerButton(trailer, MainScene::CUE_POP);
    title->btnTrailerNew = TrailersContent::BuildDownloadedTrailerButton(rect, MainScene::CUE_POP);

    // The device's back key (Escape) on the title, with nothing over it, leaves the game, as the
    // platform's back does on an app's first screen.
    auto* backKey = rect->gameObject()->AddComponent<AndroidBackButton>();
    engine::Ref<TitleScreen> titleRef = title;
    backKey->BackEvent.Add(
        [titleRef] {
            if (const TitleScreen* t = titleRef.get(); t && TitleTakesTouches(*t))
                engine::Application::Quit();
        },
        title);

    title->parentsHoldDuration = ring->holdSeconds;
    title->durationIn = 0.5f;
    title->durationOut = 0.4f;
    title->durationOutRandom = 0.2f;
    title->introDelay = 1;
    title->soundPop = MainScene::CUE_POP;
    title->soundMenuPlayBtn = MainScene::CUE_MENU_PLAY;
    title->soundMenuSingBtn = MainScene::CUE_MENU_SING;
    title->soundMenuInit = MainScene::CUE_MENU_INTRO;
    title->soundMenuItemAppear = MainScene::CUE_ITEM_APPEAR;
    return title;
}

/// One of the title's two characters: a stand that fits it to the window, the figure (the
/// screen's character) at its start position on the stand, and the tap area over the figure.
void BuildTitleCharacter(TitleScreen* title, Transform* parent, const std::string& letter, int side,
                         engine::Canvas* canvas) {
    const bool isA = side < 0;
    GameObject* stand = GameObject::Create(isA ? "TitleStandA" : "TitleStandB", parent);
    GameObject* figure = CharacterTemplates::BuildFigure(letter, "title_" + letter, stand->transform());
    if (!figure) return;  // CharacterTemplates has said why
    // Turned as the row turns its characters; the rig inside turns back.
    figure->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    const Vector2 size = CharacterTemplates::FigureSize(letter);

    GameObject* tap = GameObject::Create(isA ? "TitleCharacterA" : "TitleCharacterB", figure->transform());
    tap->SetLayer(engine::LayerMask::NameToLayer(CharacterTemplates::LAYER));
    auto* area = tap->AddComponent<engine::BoxCollider2D>();
    area->size = size;
    area->offset = {0, size.y / 2};

    auto* fit = stand->AddComponent<TitleCharacter>();
    fit->figure = figure;
    fit->player = figure->GetComponent<engine::Animation>();
    fit->side = side;
    fit->figureSize = size;
    fit->viewCentre = {0, MainScene::CAMERA_Y};
    fit->canvas = canvas;
    fit->split = MainScene::TITLE_CHARACTER_SPLIT;
    for (const engine::Component* clear : std::initializer_list<const engine::Component*>{
             title->logoDynamic.get(), title->btnGame.get(), title->btnSong.get(), title->btnParents.get(),
             title->btnTrailer.get()})
        if (clear) fit->keepClear.emplace_back(static_cast<engine::RectTransform*>(clear->transform()));

    auto* press = tap->AddComponent<PointerPressRelay>();
    press->PointerDownEvent.Add(title,
                                isA ? &TitleScreen::OnClickCharacterA : &TitleScreen::OnClickCharacterB);
    press->PointerDownEvent.Add(fit, &TitleCharacter::Hop);

    if (isA) {
        title->characterA = figure;
        title->buttonCharacterA = tap;
        title->characterAStartPos = MainScene::TITLE_CHARACTER_A_POS;
    } else {
        title->characterB = figure;
        title->buttonCharacterB = tap;
        title->characterBStartPos = MainScene::TITLE_CHARACTER_B_POS;
    }
    figure->transform()->SetLocalPosition(isA ? title->characterAStartPos : title->characterBStartPos);
}

/// "a" on the left of the meadow and "z" on the right, in the world at the camera's home.
void BuildTitleCharacters(TitleScreen* title, engine::Canvas* canvas) {
    GameObject* root = GameObject::Create("TitleCharacters");
    BuildTitleCharacter(title, root->transform(), "a", -1, canvas);
    BuildTitleCharacter(title, root->transform(), "z", 1, canvas);
}

GameScreen* BuildGameScreen(Transform* canvas, NewCharacterManager* characters) {
    engine::RectTransform* rect = SceneBuild::Stretch("GameScreen", canvas);
    auto* screen = rect->gameObject()->AddComponent<GameScreen>();

    // Home and back share the top-left corner: home in the row, back in a mini-game, never
    // both. The dice sits top right; the chevrons at the sides, level with the characters.
    engine::Button* home = SceneBuild::CandyButton("HomeButton", rect, "home", {0, 1}, {84, -84});
    engine::Button* back = SceneBuild::CandyButton("BackButton", rect, "back", {0, 1}, {84, -84});
    engine::Button* random = SceneBuild::CandyButton("RandomButton", rect, "random", {1, 1}, {-84, -84});
    engine::Button* previous = SceneBuild::CandyButton("PreviousButton", rect, "left", {0, 0.5f}, {92, -60});
    engine::Button* next = SceneBuild::CandyButton("NextButton", rect, "right", {1, 0.5f}, {-92, -60});
    // On a portrait screen the chevrons go down to the meadow's corners, below the characters'
    // feet, where they cover no arm.
    auto* shape = rect->gameObject()->AddComponent<ScreenShapeLayout>();
    shape->placements.push_back({.rect = static_cast<engine::RectTransform*>(previous->transform()),
                                 .anchor = {0, 0.5f},
                                 .position = {92, -60},
                                 .portraitAnchor = {0, 0},
                                 .portraitPosition = {92, 110}});
    shape->placements.push_back({.rect = static_cast<engine::RectTransform*>(next->transform()),
                                 .anchor = {1, 0.5f},
                                 .position = {-92, -60},
                                 .portraitAnchor = {1, 0},
                                 .portraitPosition = {-92, 110}});
    screen->homeButton = home;
    screen->backButton = back;
    screen->randomButton = random;
    screen->arrowPreviousButton = previous;
    screen->arrowNextButton = next;
    screen->showDuration = 0.5f;
    screen->hideDuration = 0.3f;
    screen->soundPop = MainScene::CUE_POP;
    screen->soundSwoosh = MainScene::CUE_WHOOSH;

    home->onClick.Add(screen, &GameScreen::OnHomeClick);
    back->onClick.Add(screen, &GameScreen::OnBackClick);
    random->onClick.Add(screen, &GameScreen::OnRandomClick);
    random->onClick.Add(characters, &NewCharacterManager::GoToRandomCharacter);
    random->gameObject()->AddComponent<ButtonClickSound>()->soundPop = MainScene::CUE_POP;
    previous->onClick.Add(screen, &GameScreen::OnArrowClickPrevious);
    next->onClick.Add(screen, &GameScreen::OnArrowClickNext);
    for (engine::Button* arrow : {previous, next}) {
        auto* press = arrow->gameObject()->AddComponent<BtnScale>();
        press->scaleDown = {0.92f, 0.92f, 1};
        arrow->gameObject()->AddComponent<ButtonClickAnimation>()->largeScale = {1.18f, 1.18f, 1};
    }
    // Back leaves a mini-game that is still sliding; a second press must wait for the first.
    auto* backLock = back->gameObject()->AddComponent<SingleClick>();
    backLock->delayEnable = 2;
    back->onClick.Add(backLock, &SingleClick::OnInteraction);

    // The device's back key does what the visible home or back button does.
    auto* backKey = rect->gameObject()->AddComponent<AndroidBackButton>();
    engine::Ref<GameScreen> screenRef = screen;
    engine::Ref<engine::Button> homeRef = home, backRef = back;
    backKey->BackEvent.Add(
        [screenRef, homeRef, backRef] {
            GameScreen* s = screenRef.get();
            if (!s) return;
            auto usable = [](const engine::Button* b) {
                return b && b->gameObject()->activeInHierarchy() && b->IsInteractable();
            };
            if (usable(backRef.get()))
                s->OnBackClick();
            else if (usable(homeRef.get()))
                s->OnHomeClick();
        },
        screen);
    return screen;
}

GameObject* BuildLoadingWheel(Transform* canvas) {
    // Low in the meadow, under the chosen character's feet: never over its face.
    engine::Image* wheel =
        SceneBuild::Picture("LoadingWheel", canvas, MainArt::LOADING_WHEEL, {0.5f, 0}, {0, LOADING_WHEEL_Y});
    wheel->raycastTarget = false;
    wheel->gameObject()->AddComponent<LoaderWheelSpin>()->speed = 0.8f;
    return wheel->gameObject();
}

void BuildUI(NewCharacterManager* characters) {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Before the screens: its creation step hides them before theirs runs, so the title screen
    // animates in once, when the UI manager shows it at the scene's start.
    GameObject* uiGo = GameObject::Create("UIManager");
    auto* ui = uiGo->AddComponent<UIManager>();

    GameObject* canvas = SceneBuild::Canvas("UICanvas", 0, true);
    TitleScreen* title = BuildTitleScreen(canvas->transform());
    BuildTitleCharacters(title, canvas->GetComponent<engine::Canvas>());
    GameScreen* game = BuildGameScreen(canvas->transform(), characters);
    // Last in the canvas: drawn over both screens.
    GameObject* wheel = BuildLoadingWheel(canvas->transform());

    // The parents pop-up opens in a canvas of its own, over everything else.
    GameObject* popups = SceneBuild::Canvas("PopupCanvas", 10, true);

    ui->titleScreen = title;
    ui->gameScreen = game;
    ui->firstScreen = title;
    ui->canvas = popups;
    ui->loadingWheel = wheel;
}

}  // namespace

// ---- The scene --------------------------------------------------------------------------------

std::vector<GameTransitionData> MainScene::TransitionData() {
    // Each game's scene file brings its own way in and out, made for its world.
    return MiniGameTable::TransitionDatas();
}

void MainScene::Register() {
    RegisterTemplatePictures();
    engine::Resources::RegisterTemplate(LETTERS_TEMPLATE, BuildRisingLetters, [] {
        for (const std::string& letter : Globals::ALPHABET_ARR)
            engine::Resources::LoadTexture(RisingLetterPath(letter));
    });
    engine::Resources::RegisterTemplate(SIGNPOST_TEMPLATE, BuildSignpost,
                                        [] { engine::Resources::LoadTexture(SIGNPOST_PICTURE); });
    engine::SceneManager::RegisterScene(NAME, {.prepare = Prepare, .build = Build});
    engine::SceneManager::RegisterScene(BACKDROP_NAME, {.prepare = PrepareBackdrop, .build = BuildBackdrop});
}

void MainScene::Prepare() {
    // The characters are most of the drawing: a few threads draw them, a letter at a time, while
    // this one draws the title's and the world's pictures.
    engine::Engine* worker = engine::AsyncLoader::WorkerEngine();
    engine::Engine& engine = worker ? *worker : engine::Engine::Current();
    std::atomic<size_t> next{0};
    auto drawCharacters = [&next] {
        size_t i = next++;
        for (; i < Globals::ALPHABET_ARR.size(); i = next++)
            engine::Resources::LoadTemplate(CHARACTERS_FOLDER + Globals::ALPHABET_ARR[i]);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::future<std::string>> threads;
    for (unsigned k = 0; k < std::clamp(cores - 1, 1u, PREPARE_THREADS); ++k)
        threads.push_back(engine::AsyncLoader::RunOnThread(engine, drawCharacters));
    for (const std::string& path : MainArt::AllPaths()) engine::Resources::LoadTexture(path);
    engine::Resources::LoadTexture(HOLD_RING_PICTURE);
    engine::Resources::LoadTemplate(LETTERS_TEMPLATE);
    drawCharacters();  // what is left
    for (auto& t : threads)
        if (std::string error = t.get(); !error.empty())
            engine::Log::Error("[MainScene] Drawing the characters failed: " + error);
}

void MainScene::PrepareBackdrop() {
    // The first picture waits for these: the hills and clouds (the slow ones) are drawn side by
    // side on threads of their own while this one draws the rest.
    engine::Engine* worker = engine::AsyncLoader::WorkerEngine();
    engine::Engine& engine = worker ? *worker : engine::Engine::Current();
    std::vector<std::future<std::string>> threads;
    if (std::thread::hardware_concurrency() > 1)
        for (const std::string* path :
             {&MainArt::HILLS_BACK, &MainArt::HILLS_MIDDLE, &MainArt::HILLS_FRONT, &MainArt::CLOUDS})
            threads.push_back(
                engine::AsyncLoader::RunOnThread(engine, [path] { engine::Resources::LoadTexture(*path); }));
    for (const std::string* path : {&MainArt::SKY, &MainArt::GROUND, &MainArt::HILLS_BACK,
                                    &MainArt::HILLS_MIDDLE, &MainArt::HILLS_FRONT, &MainArt::CLOUDS})
        if (threads.empty() || path == &MainArt::SKY || path == &MainArt::GROUND)
            engine::Resources::LoadTexture(*path);
    for (auto& t : threads)
        if (std::string error = t.get(); !error.empty())
            engine::Log::Error("[MainScene] Drawing the backdrop failed: " + error);
}

void MainScene::BuildBackdrop() {
    // The main scene's camera at its home, without its controller, and the same world.
    GameObject* go = GameObject::Create("Backdrop Camera");
    go->transform()->SetPosition({0, CAMERA_Y, CAMERA_Z});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_SIZE;
    camera->backgroundColor = art::Palette::SKY_BOTTOM;
    BuildWorld(camera->transform());
}

void MainScene::Build() {
    engine::Camera* camera = BuildCamera();
    BuildWorld(camera->transform());
    BuildDevice();

    // The application manager first: the others look it up while they are created.
    GameObject* managerGo = GameObject::Create("Manager");
    auto* manager = managerGo->AddComponent<Manager>();
    auto* transitions = managerGo->AddComponent<GameTransitionManager>();
    transitions->gameTransitionDatas = TransitionData();
    managerGo->AddComponent<AnalyticsHelper>()->showTrackingLog = true;
    // Asks grown-ups now and then to rate the game; its dialogs come from the parents' content.
    auto* rateMe = GameObject::Create("RateMe")->AddComponent<RateMe>();
    rateMe->alertTemplate = AlertDialogTemplate::PATH;
    rateMe->zb_iosAppStoreAppId = "0000000000";
    rateMe->zb_androidPlayStoreAppBundleId = "com.glimmerkin.zorbly";
    GameObject* signposts = GameObject::Create("SignpostHolder", managerGo->transform());
    // Where the row begins, a little before "a", standing on the meadow.
    signposts->transform()->SetPosition({ROW_X - 3.6f, -0.6f, 0.5f});

    NewCharacterManager* characters = BuildCharacterRow();
    RisingLetter* rising = BuildRisingLetter();
    GameObject* assetsGo = GameObject::Create("AssetsLoadedFromResources");
    auto* assets = assetsGo->AddComponent<CustomAssetsLoadedFromResources>();
    assets->signPostPrefabPath = SIGNPOST_TEMPLATE;
    assets->settingsPrefabPath = PARENTS_TEMPLATE;
    assets->videoPrefabPathTallywick = VIDEO_TRAILER_TEMPLATE;

    manager->CameraController = camera->gameObject()->GetComponent<CameraController>();
    manager->CharacterManager = characters;
    manager->RisingLetter = rising;
    manager->AssetsLoadedFromResources = assets;
    manager->signpostHolder = signposts->transform();
    // The product family's links are the copy document's; the manager copies the same two into
    // Globals when it is created.
    engine::JsonValue copy = Globals::LoadCopy();
    manager->appUrlGlimmerkinIOS = copy["parents"]["appstore_ios"].AsString();
    manager->appUrlGlimmerkinAndroid = copy["parents"]["appstore_android"].AsString();
    manager->appUrlTallywickIOS = TALLYWICK_IOS;
    manager->appUrlTallywickAndroid = TALLYWICK_ANDROID;
    manager->DevMode = false;

    BuildUI(characters);
}
