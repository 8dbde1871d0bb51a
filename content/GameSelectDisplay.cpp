#include "content/GameSelectDisplay.h"

#include <array>
#include <vector>

#include "art/Canvas.h"
#include "art/Emoji.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/SceneBuild.h"
#include "content/WorldOverlay.h"
#include "content/characters/CharacterTemplates.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GameButton.h"
#include "ui/GameSelectUI.h"

namespace {

namespace Palette = art::Palette;

struct GameLook {
    const char* emoji;
    engine::Color rim;
};
const std::array<GameLook, 4> GAMES = {{
    {"\xF0\x9F\xAB\xA7", Palette::BUTTON_BLUE},          // bubbles
    {"\xF0\x9F\x8E\xA8", Palette::BUTTON_ORANGE},        // paint
    {"\xF0\x9F\x92\x9D", Palette::BUTTON_PINK},          // favourites
    {"\xE2\x98\x81\xEF\xB8\x8F", Palette::BUTTON_TEAL},  // clouds
}};

constexpr int BUTTON_SIDE = 150;
constexpr int GLOW_SIDE = 200;
const std::string GLOW = "Textures/UI/GameButtons/Glow";

/// Reference-pixel positions of the four buttons around the display's point, which the Body
/// puts a little above the character's head: an arc that clears the head.
const std::array<engine::Vector2, 4> ARC = {{{-225, 40}, {-78, 98}, {78, 98}, {225, 40}}};

engine::TexturePtr ButtonPicture(int gameId, bool finished) {
    const GameLook& look = GAMES[static_cast<size_t>(gameId - 1)];
    art::Canvas canvas(BUTTON_SIDE, BUTTON_SIDE);
    const float c = BUTTON_SIDE / 2.0f, r = BUTTON_SIDE * 0.4f;
    canvas.DrawWithShadow({.offsetX = 0, .offsetY = 4, .blur = 7, .color = {0.15f, 0.2f, 0.35f, 0.3f}},
                          [&](art::Canvas& k) {
                              k.FillCircle(c, c - 2, r, Palette::Darken(look.rim, 0.15f));
                              k.FillCircle(c, c - 4, r * 0.86f, Palette::Lighten(look.rim, 0.82f));
                          });
    art::DrawEmoji(canvas, c, c - 4, r * 1.25f, {.text = look.emoji, .size = 128, .halo = 0});
    art::DrawStar(canvas, c + r * 0.72f, c - r * 0.72f, r * 0.42f,
                  {.variant = finished ? art::StarVariant::Filled : art::StarVariant::Outline});
    return canvas.ToTexture();
}

engine::TexturePtr Glow() {
    art::Canvas canvas(GLOW_SIDE, GLOW_SIDE);
    const float c = GLOW_SIDE / 2.0f;
    canvas.FillAll(art::Gradient::Radial({c, c}, c,
                                         {{0, Palette::WithAlpha(Palette::STAR_GOLD, 0.75f)},
                                          {0.55f, Palette::WithAlpha(Palette::STAR_GOLD, 0.3f)},
                                          {1, Palette::WithAlpha(Palette::STAR_GOLD, 0)}}));
    return canvas.ToTexture();
}

engine::SpriteRef WholePicture(const std::string& path) {
    engine::SpriteRef sprite;
    sprite.texture = engine::Resources::LoadTexture(path);
    return sprite;
}

void RegisterPicture(const std::string& path, std::function<engine::TexturePtr()> draw) {
    engine::Resources::RegisterTextureProvider(
        path, [draw](const std::string&) { return draw(); },
        [path] { return std::vector<std::string>{path}; });
}

}  // namespace

std::string GameSelectDisplay::ButtonPicturePath(int gameId, bool finished) {
    return "Textures/UI/GameButtons/" + std::to_string(gameId) + (finished ? "On" : "Off");
}

void GameSelectDisplay::Register() {
    for (int id = 1; id <= 4; ++id)
        for (bool finished : {false, true})
            RegisterPicture(ButtonPicturePath(id, finished),
                            [id, finished] { return ButtonPicture(id, finished); });
    RegisterPicture(GLOW, Glow);
    engine::Resources::RegisterTemplate(CharacterTemplates::GAME_SELECT_PATH, Build, [] {
        for (int id = 1; id <= 4; ++id)
            for (bool finished : {false, true})
                engine::Resources::LoadTexture(ButtonPicturePath(id, finished));
        engine::Resources::LoadTexture(GLOW);
    });
}

engine::GameObject* GameSelectDisplay::Build(engine::Transform* parent) {
    engine::GameObject* display = engine::GameObject::Create("GameSelectUI", parent);
    auto* select = display->AddComponent<GameSelectUI>();
    select->soundPop = "pop";
    select->soundAppear = "item_appear";

    // The buttons live in an overlay canvas of their own, under the main UI (its buttons win
    // where they overlap), kept over the point above the character's head.
    engine::GameObject* canvas = SceneBuild::Canvas("GameSelectOverlay", -1, true);
    engine::RectTransform* anchor = SceneBuild::Rect("Anchor", canvas->transform(), {0, 0}, {0, 0}, {10, 10});
    // Body fades the display to 0 when it creates it. The buttons are not below the display but
    // in the overlay, so the fade has nothing to act on: they pop in by scale as GameButton
    // shows them. The group on the display root takes that fade.
    display->AddComponent<engine::CanvasGroup>();
    auto* overlay = display->AddComponent<WorldOverlay>();
    overlay->overlay = canvas;
    overlay->anchor = anchor;

    for (int id = 1; id <= 4; ++id) {
        engine::RectTransform* slot =
            SceneBuild::Rect("GameButton" + std::to_string(id), anchor, {0.5f, 0.5f},
                             ARC[static_cast<size_t>(id - 1)], {BUTTON_SIDE, BUTTON_SIDE});
        engine::Image* glow = SceneBuild::Picture("Glow", slot, GLOW, {0.5f, 0.5f}, {0, 0});
        glow->raycastTarget = false;
        engine::Image* star =
            SceneBuild::Picture("Star", slot, ButtonPicturePath(id, false), {0.5f, 0.5f}, {0, 0});
        auto* press = star->gameObject()->AddComponent<engine::Button>();
        press->targetGraphic = star;
        press->colors.disabledColor = engine::Color::white();

        auto* button = slot->gameObject()->AddComponent<GameButton>();
        button->star = star;
        button->glow = glow;
        button->offImage = WholePicture(ButtonPicturePath(id, false));
        button->onImage = WholePicture(ButtonPicturePath(id, true));
        button->showDelay = 0;
        select->gameButtons.emplace_back(button);

        engine::Ref<GameSelectUI> selectRef = select;
        press->onClick.Add(
            [selectRef, id] {
                if (GameSelectUI* ui = selectRef.get()) ui->OnButtonClicked(id);
            },
            select);
    }
    return display;
}
