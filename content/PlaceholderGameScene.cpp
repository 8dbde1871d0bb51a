#include "content/PlaceholderGameScene.h"

#include <array>

#include "art/Emoji.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "content/MainArt.h"
#include "content/MainScene.h"
#include "content/PlaceholderGame.h"
#include "content/SceneBuild.h"
#include "core/Debug.h"
#include "core/GameRoot.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BtnScale.h"
#include "ui/ButtonClickSound.h"
#include "ui/ButtonPulse.h"

namespace {

/// What tells the games apart at a glance while they are placeholders, and the row a
/// placeholder supplies for a game whose scene is not built yet. Each game's own scene file
/// supplies its real row; its entry here goes when the game lands.
struct Look {
    engine::Color top, bottom;
    MiniGameButtonLook button;
    GameTransitionData transition;
};

/// Every placeholder comes down from above while the camera climbs into the sky; the clouds
/// game from highest and slowest. A short DelayUp lets the character's own animation for the
/// game (catching the frame, the heart rising, jumping off) start to read first.
Look LookOf(int gameId) {
    const float up = MainScene::CAMERA_Y + 9;
    switch (static_cast<Enums::GameIDs>(gameId)) {
        case Enums::GameIDs::Bubbles:
            return {engine::Color::Hex(0xBFEFFF),
                    engine::Color::Hex(0x7CCDF2),
                    {"\xF0\x9F\xAB\xA7", art::Palette::BUTTON_BLUE},
                    {.name = "Bubbles",
                     .DurationUp = 1,
                     .DurationDown = 1,
                     .CameraVerticalOffset = up,
                     .GameStartOffsetY = -10}};
        case Enums::GameIDs::Paint:  // a palette
            return {engine::Color::Hex(0xFFE9CF),
                    engine::Color::Hex(0xFFC39A),
                    {"\xF0\x9F\x8E\xA8", art::Palette::BUTTON_ORANGE},
                    {.name = "Paint",
                     .DurationUp = 1,
                     .DelayUp = 0.3f,
                     .DurationDown = 1,
                     .CameraVerticalOffset = up,
                     .GameStartOffsetY = -10}};
        case Enums::GameIDs::Clouds:
            return {engine::Color::Hex(0xDDF1FF),
                    engine::Color::Hex(0x9BD3FA),
                    {"\xE2\x98\x81\xEF\xB8\x8F", art::Palette::BUTTON_TEAL},
                    {.name = "Clouds",
                     .DurationUp = 1.5f,
                     .DelayUp = 0.4f,
                     .DurationDown = 1.3f,
                     .panSoundUpDelay = 0.2f,
                     .CameraVerticalOffset = MainScene::CAMERA_Y + 12,
                     .GameStartOffsetY = -12}};
        case Enums::GameIDs::Favorites:  // has its own scene (content/favourites)
            break;
    }
    // A game added to the table without an entry here: a plain sky and a star.
    return {engine::Color::Hex(0xDDF1FF),
            engine::Color::Hex(0x9BD3FA),
            {"\xE2\xAD\x90", art::Palette::BUTTON_BLUE},
            {.name = "",
             .DurationUp = 1,
             .DurationDown = 1,
             .CameraVerticalOffset = up,
             .GameStartOffsetY = -10}};
}

bool ValidId(int gameId) {
    return MiniGameTable::IsGameId(gameId);
}
std::string PicturePath(int gameId) {
    return "Textures/Placeholder/Picture" + std::to_string(gameId);
}

/// Backdrop pixels per world unit: the 240 × 120 gradient covers 24 × 12 units, more than
/// any screen shape shows at orthographic size 5.
constexpr float BACKDROP_PPU = 10;
constexpr float CAMERA_SIZE = 5;
constexpr float CAMERA_Z = -10;

}  // namespace

engine::Vector3 PlaceholderGameScene::CameraPosition(int gameId) {
    return {WORLD_X_STEP * static_cast<float>(gameId), 0, CAMERA_Z};
}

std::string PlaceholderGameScene::BackdropPath(int gameId) {
    return "Textures/Placeholder/Backdrop" + std::to_string(gameId);
}

void PlaceholderGameScene::Register(int gameId) {
    if (!ValidId(gameId)) {
        Debug::LogErrorCat("[PlaceholderGameScene] No mini-game has the id ", gameId, ".");
        return;
    }
    const Look look = LookOf(gameId);
    MiniGameTable::Supply(static_cast<Enums::GameIDs>(gameId), look.transition, look.button);
    const std::string backdrop = BackdropPath(gameId), picture = PicturePath(gameId);
    engine::Resources::RegisterTextureProvider(
        backdrop, [look](const std::string&) { return art::SkyTexture(240, 120, look.top, look.bottom); },
        [backdrop] { return std::vector<std::string>{backdrop}; });
    engine::Resources::RegisterTextureProvider(
        picture,
        [emoji = look.button.emoji](const std::string&) {
            return art::EmojiTexture({.text = emoji.c_str(), .size = 256});
        },
        [picture] { return std::vector<std::string>{picture}; });

    engine::SceneManager::RegisterScene(MiniGameTable::Find(gameId)->sceneName,
                                        {.prepare =
                                             [gameId] {
                                                 engine::Resources::LoadTexture(BackdropPath(gameId));
                                                 engine::Resources::LoadTexture(PicturePath(gameId));
                                                 engine::Resources::LoadTexture(MainArt::ButtonPath("done"));
                                             },
                                         .build = [gameId] { Build(gameId); }});
}

void PlaceholderGameScene::Build(int gameId) {
    if (!ValidId(gameId)) {
        Debug::LogErrorCat("[PlaceholderGameScene] No mini-game has the id ", gameId, ".");
        return;
    }
    const std::string sceneName = MiniGameTable::Find(gameId)->sceneName;

    // --- The game's world and camera ---------------------------------------------------------
    const engine::Vector3 cameraPos = CameraPosition(gameId);
    engine::GameObject* world = engine::GameObject::Create(sceneName + " (placeholder)");
    world->transform()->SetPosition({cameraPos.x, 0, 0});
    SceneBuild::Sprite("Backdrop", world->transform(), BackdropPath(gameId), BACKDROP_PPU, -10);
    SceneBuild::Sprite("Picture", world->transform(), PicturePath(gameId), 80, 0, {0, 1.2f, 0});

    engine::GameObject* cameraGo = engine::GameObject::Create("GameCamera");
    cameraGo->transform()->SetPosition(cameraPos);
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_SIZE;
    camera->depth = CAMERA_DEPTH;
    // Depth only: the backdrop is what covers the row, so the row shows while it slides in.
    camera->clearFlags = engine::CameraClearFlags::Depth;

    // --- Its UI: the honest label and the tick -----------------------------------------------
    engine::GameObject* canvas = SceneBuild::Canvas("PlaceholderCanvas", CANVAS_ORDER, true);
    engine::RectTransform* panel = SceneBuild::Stretch("Panel", canvas->transform());
    panel->gameObject()->AddComponent<engine::CanvasGroup>();

    engine::RectTransform* card = SceneBuild::Rect("LabelCard", panel, {0.5f, 1}, {0, -70}, {760, 84});
    auto* cardImage = card->gameObject()->AddComponent<engine::Image>();
    cardImage->color = engine::Color{1, 1, 1, 0.92f};
    cardImage->raycastTarget = false;
    engine::RectTransform* labelRect = SceneBuild::Stretch("Label", card);
    labelRect->SetSizeDelta({-40, -16});
    auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
    label->fontSize = 26;
    label->color = art::Palette::PARENTS_TEXT;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->text = PlaceholderGame::LabelText(gameId);

    engine::Button* done = SceneBuild::CandyButton("DoneButton", panel, "done", {0.5f, 0.5f}, {0, -170});
    done->gameObject()->AddComponent<ButtonClickSound>()->soundPop = "pop";
    auto* press = done->gameObject()->AddComponent<BtnScale>();
    press->scaleDown = {0.92f, 0.92f, 1};
    // A child who waits is reminded where to press.
    auto* pulse = done->gameObject()->AddComponent<ButtonPulse>();
    pulse->initialDelay = 3;
    pulse->pulseInterval = 4;

    // --- The root and its game ---------------------------------------------------------------
    // The game is added before the root, so it is awake when the root initialises it.
    engine::GameObject* rootGo = engine::GameObject::Create("GameRoot");
    auto* game = rootGo->AddComponent<PlaceholderGame>();
    game->id = gameId;
    game->gameCamera = camera;
    game->doneButton = done;
    game->panel = panel->gameObject();
    game->label = label;
    done->onClick.Add(game, &PlaceholderGame::OnDoneClick);
    auto* root = rootGo->AddComponent<GameRoot>();
    root->game = game;
}
