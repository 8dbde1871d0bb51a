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
#include "content/MainArt.h"
#include "content/ParallaxLayer.h"
#include "content/PointerPressRelay.h"
#include "content/SceneBuild.h"
#include "content/parents/AlertDialogTemplate.h"
#include "content/trailers/TrailersContent.h"
#include "core/AnalyticsHelper.h"
#include "core/CameraController.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/MiniGameTable.h"
#include "engine/AsyncLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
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

/// Rising letters: big, in front of everything in the world.
constexpr float LETTER_PPU = 100;
constexpr int LETTER_SORTING = 50;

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
                return art::LetterTexture({.text = letter, .size = 220, .fill = hue});
            },
            [path] { return std::vector<std::string>{path}; });
    }
    engine::Resources::RegisterTextureProvider(
        SIGNPOST_PICTURE, [](const std::string&) { return SignpostPicture(); },
        [] { return std::vector<std::string>{SIGNPOST_PICTURE}; });
}

GameObject* BuildRisingLetters(Transform* parent) {
    GameObject* root = GameObject::Create("RisingLetters", parent);
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        engine::SpriteRenderer* sprite = SceneBuild::Sprite(
            letter, root->transform(), RisingLetterPath(letter), LETTER_PPU, LETTER_SORTING);
        sprite->gameObject()->SetActive(false);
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

void BuildWorld(Transform* camera) {
    GameObject* world = GameObject::Create("World");
    const LayerSpec layers[] = {
        // The sky moves with the camera sideways and most of the way up and down; its 8 × 512
        // gradient is stretched to 34 × 36 units.
        {"Sky", &MainArt::SKY, 512.0f / 36.0f, 0, 4, {1, 0.85f}, -100, {60, 1, 1}},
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
    return manager;
}

RisingLetter* BuildRisingLetter() {
    GameObject* go = GameObject::Create("RisingLetter");
    // Letters rise to `distance` above this height: near the top of the row's view.
    go->transform()->SetPosition({0, MainScene::CAMERA_Y + 1.4f, 0});
    auto* rising = go->AddComponent<RisingLetter>();
    rising->rotation = 20;
    rising->distance = 2.2f;
    rising->duration = 1.6f;
    rising->scale = 1;
    rising->zOffset = 1;
    rising->onlyInSongMode = true;
    rising->lettersPrefab = engine::Resources::LoadTemplate(MainScene::LETTERS_TEMPLATE);
    return rising;
}

// ---- The UI ---------------------------------------------------------------------------------

TitleScreen* BuildTitleScreen(Transform* canvas) {
    engine::RectTransform* rect = SceneBuild::Stretch("TitleScreen", canvas);
    auto* title = rect->gameObject()->AddComponent<TitleScreen>();

    // The logo: the title screen gives it its picture ("Textures/" + logoZorbly) and height.
    engine::RectTransform* logo = SceneBuild::Rect("Logo", rect, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* logoImage = logo->gameObject()->AddComponent<engine::Image>();
    logoImage->raycastTarget = false;
    title->logoDynamic = logoImage;
    title->logoZorbly = MainArt::LOGO_NAME;
    title->logoZorblyPosY = 170;

    // The two play buttons side by side below the logo; the grown-ups' and the trailer buttons
    // small in the bottom corners, out of a child's way.
    engine::Button* game = SceneBuild::CandyButton("PlayButton", rect, "play", {0.5f, 0.5f}, {-140, -120});
    engine::Button* song = SceneBuild::CandyButton("SongButton", rect, "song", {0.5f, 0.5f}, {140, -120});
    engine::Button* parents = SceneBuild::CandyButton("ParentsButton", rect, "parents", {0, 0}, {84, 84});
    engine::Button* trailer = SceneBuild::CandyButton("TrailerButton", rect, "trailer", {1, 0}, {-84, 84});
    engine::Button* spare = SceneBuild::CandyButton("SparePlayButton", rect, "play", {0.5f, 0.5f}, {0, -120});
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
    // The film button opens the game trailer (its launcher plays the press cue) and stays locked
    // a moment so taps cannot pile up; the downloaded trailer button waits in the top-right
    // corner until the content server has answered.
    auto* trailerLock = trailer->gameObject()->AddComponent<Marrowind::SingleClick>();
    trailer->onClick.Add(trailerLock, &Marrowind::SingleClick::OnInteraction);
    TrailersContent::WireGameTrailerButton(trailer, MainScene::CUE_POP);
    title->btnTrailerNew = TrailersContent::BuildDownloadedTrailerButton(rect, MainScene::CUE_POP);

    title->parentsHoldDuration = 2;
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
    engine::Image* wheel =
        SceneBuild::Picture("LoadingWheel", canvas, MainArt::LOADING_WHEEL, {0.5f, 0.5f}, {0, -40});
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
