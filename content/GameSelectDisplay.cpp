#include "content/GameSelectDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/Canvas.h"
#include "art/Emoji.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/SceneBuild.h"
#include "content/WorldOverlay.h"
#include "content/characters/CharacterTemplates.h"
#include "core/MiniGameTable.h"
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

constexpr int BUTTON_SIDE = 150;
constexpr int GLOW_SIDE = 200;
const std::string GLOW = "Textures/UI/GameButtons/Glow";
/// The disc is the rim colour lightened this much; for a picture paler than PALE_EMOJI
/// (luminance 0..1), only DEEP_DISC_TINT.
constexpr float DISC_TINT = 0.82f;
constexpr float DEEP_DISC_TINT = 0.05f;
constexpr float PALE_EMOJI = 0.75f;
/// Reference pixels from a top corner of the screen to the far side of the button in it (home
/// and dice: 100 across with their shadows, centred 84 from the edges).
constexpr float TOP_CORNER_BUTTONS = 150;

/// The buttons stand on an arc around the display's point, which the Body puts a little above
/// the character's head, so the row of buttons clears the head: reference pixels from the arc's
/// centre below the point, and the degrees the whole row spans, centred on straight up.
constexpr engine::Vector2 ARC_CENTRE{0, -315};
constexpr float ARC_RADIUS = 420;
constexpr float ARC_SPAN_DEGREES = 64.8f;

/// Where button `index` of `count` stands, left to right.
engine::Vector2 ArcPosition(size_t index, size_t count) {
    const float step = count > 1 ? ARC_SPAN_DEGREES / static_cast<float>(count - 1) : 0;
    const float degrees = 90 + ARC_SPAN_DEGREES / 2 - step * static_cast<float>(index);
    const float radians = degrees * 3.14159265f / 180;
    return {ARC_CENTRE.x + ARC_RADIUS * std::cos(radians), ARC_CENTRE.y + ARC_RADIUS * std::sin(radians)};
}

/// A row whose scene supplied no look (a game not built yet) still gets a plain button.
MiniGameButtonLook LookOf(int gameId) {
    const MiniGameTable::Row* row = MiniGameTable::Find(gameId);
    if (row && row->look) return *row->look;
    return {.emoji = "\xE2\xAD\x90", .rim = Palette::BUTTON_BLUE};  // a star
}

/// Mean luminance (0..1) of the emoji's inked pixels.
float EmojiLuminance(const std::string& emoji) {
    engine::TexturePtr t = art::EmojiTexture({.text = emoji.c_str(), .size = 64, .halo = 0});
    double sum = 0;
    int count = 0;
    for (int y = 0; y < (t ? t->height() : 0); ++y)
        for (int x = 0; x < t->width(); ++x) {
            const engine::Color p = t->GetPixel(x, y);
            if (p.a < 0.5f) continue;
            sum += 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b;
            ++count;
        }
    return count > 0 ? static_cast<float>(sum / count) : 0.5f;
}

engine::TexturePtr ButtonPicture(int gameId, bool finished) {
    const MiniGameButtonLook look = LookOf(gameId);
    art::Canvas canvas(BUTTON_SIDE, BUTTON_SIDE);
    const float c = BUTTON_SIDE / 2.0f, r = BUTTON_SIDE * 0.4f;
    // A pale picture (a white cloud) gets a deeper disc, so it stands out as well as the others.
    const float discTint = EmojiLuminance(look.emoji) > PALE_EMOJI ? DEEP_DISC_TINT : DISC_TINT;
    canvas.DrawWithShadow({.offsetX = 0, .offsetY = 4, .blur = 7, .color = {0.15f, 0.2f, 0.35f, 0.3f}},
                          [&](art::Canvas& k) {
                              k.FillCircle(c, c - 2, r, Palette::Darken(look.rim, 0.15f));
                              k.FillCircle(c, c - 4, r * 0.86f, Palette::Lighten(look.rim, discTint));
                          });
    art::DrawEmoji(canvas, c, c - 4, r * 1.25f, {.text = look.emoji.c_str(), .size = 128, .halo = 0});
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
    for (const MiniGameTable::Row& row : MiniGameTable::Rows()) {
        const int id = row.Number();
        for (bool finished : {false, true})
            RegisterPicture(ButtonPicturePath(id, finished),
                            [id, finished] { return ButtonPicture(id, finished); });
    }
    RegisterPicture(GLOW, Glow);
    engine::Resources::RegisterTemplate(CharacterTemplates::GAME_SELECT_PATH, Build, [] {
        for (const MiniGameTable::Row& row : MiniGameTable::Rows())
            for (bool finished : {false, true})
                engine::Resources::LoadTexture(ButtonPicturePath(row.Number(), finished));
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
    // The four buttons and their stars stay whole on the screen: a tall letter near the top of
    // a short window brings them down over its head rather than cutting them off.
    overlay->keepInside = true;
    // The game screen's home and dice buttons hold the top corners.
    overlay->topCorners = {TOP_CORNER_BUTTONS, TOP_CORNER_BUTTONS};
    overlay->contentMin = {1e9f, 1e9f};
    overlay->contentMax = {-1e9f, -1e9f};
    for (size_t index = 0; index < MiniGameTable::Rows().size(); ++index) {
        const engine::Vector2 at = ArcPosition(index, MiniGameTable::Rows().size());
        overlay->contentMin = {std::min(overlay->contentMin.x, at.x - BUTTON_SIDE / 2.0f),
                               std::min(overlay->contentMin.y, at.y - BUTTON_SIDE / 2.0f)};
        overlay->contentMax = {std::max(overlay->contentMax.x, at.x + BUTTON_SIDE / 2.0f),
                               std::max(overlay->contentMax.y, at.y + BUTTON_SIDE / 2.0f)};
    }

    const std::vector<MiniGameTable::Row>& rows = MiniGameTable::Rows();
    for (size_t index = 0; index < rows.size(); ++index) {
        const int id = rows[index].Number();
        engine::RectTransform* slot =
            SceneBuild::Rect("GameButton" + std::to_string(id), anchor, {0.5f, 0.5f},
                             ArcPosition(index, rows.size()), {BUTTON_SIDE, BUTTON_SIDE});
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
