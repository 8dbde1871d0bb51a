#include "content/MainArt.h"

#include <cmath>
#include <functional>
#include <utility>

#include "art/Buttons.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Scenery.h"
#include "art/Shapes.h"
#include "art/Wordmark.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"

namespace {

using art::Icon;
namespace Palette = art::Palette;

/// The sky from the deep blue high above the row down to the pale cyan at the horizon. The
/// camera climbs well above the row for some mini-games, so the top is a little deeper than
/// the palette's everyday sky.
const engine::Color SKY_HIGH = Palette::Darken(Palette::SKY_TOP, 0.12f);

engine::TexturePtr Hills(engine::Color color, uint64_t seed, int flowers, int tufts) {
    art::HillsStyle style;
    style.width = MainArt::HILLS_TILE_WIDTH;
    style.height = MainArt::HILLS_TILE_HEIGHT;
    style.colors = {color};
    style.seed = seed;
    style.flowers = flowers;
    style.tufts = tufts;
    return art::HillsTexture(style);
}

engine::TexturePtr Clouds() {
    // Three clouds of different sizes at different heights, all clear of the tile's side edges,
    // so the band repeats without a cut cloud.
    art::Canvas canvas(MainArt::CLOUDS_TILE_WIDTH, MainArt::CLOUDS_TILE_HEIGHT);
    struct Puff {
        float cx, bottom, width;
        uint64_t seed;
    };
    const Puff puffs[] = {{260, 190, 300, 3}, {820, 330, 380, 7}, {1330, 150, 240, 11}};
    for (const Puff& p : puffs) art::DrawCloud(canvas, p.cx, p.bottom, p.width, {.seed = p.seed});
    return canvas.ToTexture("clouds");
}

engine::TexturePtr Ground() {
    art::Canvas canvas(4, 4);
    canvas.Clear(Palette::Darken(Palette::HILL_FRONT, 0.1f));
    return canvas.ToTexture("ground");
}

engine::TexturePtr LoadingWheel() {
    // Ten soft dots around a ring, fading behind the leading one: it reads as turning even
    // when it stands still for a frame.
    const int side = MainArt::LOADING_WHEEL_SIDE;
    art::Canvas canvas(side, side);
    const float centre = side / 2.0f;
    const float ring = side * 0.34f;
    constexpr int DOTS = 10;
    canvas.DrawWithShadow(
        {.offsetX = 0, .offsetY = 2, .blur = 5, .color = {0.18f, 0.25f, 0.4f, 0.3f}}, [&](art::Canvas& c) {
            for (int i = 0; i < DOTS; ++i) {
                const float a = engine::Mathf::PI * 2 * i / DOTS;
                const float share = static_cast<float>(i + 1) / DOTS;
                c.FillCircle(centre + std::sin(a) * ring, centre - std::cos(a) * ring,
                             side * (0.045f + 0.045f * share), engine::Color{1, 1, 1, 0.25f + 0.75f * share});
            }
        });
    return canvas.ToTexture("loading wheel");
}

engine::TexturePtr ButtonPicture(const MainArt::ButtonArt& button) {
    art::ButtonStyle style;
    style.icon = button.icon;
    style.color = button.color;
    style.diameter = button.diameter;
    return art::ButtonTexture(style);
}

/// Path → drawing, for every picture of the main scene.
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> Generators() {
    std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> out = {
        {MainArt::LOGO, [] { return art::WordmarkTexture({}); }},
        {MainArt::LOADING_WHEEL, LoadingWheel},
        {MainArt::SKY, [] { return art::SkyTexture(8, 512, SKY_HIGH, Palette::SKY_BOTTOM); }},
        {MainArt::HILLS_BACK, [] { return Hills(Palette::HILL_BACK, 21, 0, 0); }},
        {MainArt::HILLS_MIDDLE, [] { return Hills(Palette::HILL_MIDDLE, 34, 0, 4); }},
        {MainArt::HILLS_FRONT, [] { return Hills(Palette::HILL_FRONT, 55, 7, 10); }},
        {MainArt::CLOUDS, Clouds},
        {MainArt::GROUND, Ground},
    };
    for (const MainArt::ButtonArt& button : MainArt::Buttons())
        out.emplace_back(MainArt::ButtonPath(button.name), [button] { return ButtonPicture(button); });
    return out;
}

}  // namespace

const std::vector<MainArt::ButtonArt>& MainArt::Buttons() {
    // The two play buttons are the biggest things on the title; everything a child presses is
    // at least 90 reference pixels across (about 9 mm on a 1280×800 tablet).
    static const std::vector<ButtonArt> buttons = {
        {"play", Icon::Play, Palette::BUTTON_GREEN, 176},
        {"song", Icon::Music, Palette::BUTTON_PURPLE, 176},
        {"parents", Icon::Parent, Palette::BUTTON_TEAL, 92},
        {"trailer", Icon::Film, Palette::BUTTON_ORANGE, 92},
        {"home", Icon::Home, Palette::BUTTON_BLUE, 100},
        {"back", Icon::Back, Palette::BUTTON_ORANGE, 100},
        {"left", Icon::ChevronLeft, Palette::BUTTON_YELLOW, 112},
        {"right", Icon::ChevronRight, Palette::BUTTON_YELLOW, 112},
        {"random", Icon::Dice, Palette::BUTTON_PINK, 100},
        {"done", Icon::Tick, Palette::BUTTON_GREEN, 180},
    };
    return buttons;
}

std::string MainArt::ButtonPath(std::string_view name) {
    return BUTTONS + std::string(name);
}

const MainArt::ButtonArt* MainArt::FindButton(std::string_view name) {
    for (const ButtonArt& button : Buttons())
        if (button.name == name) return &button;
    return nullptr;
}

void MainArt::Register() {
    for (auto& [path, draw] : Generators()) {
        // One provider per picture: a longer prefix registered by another part of the game
        // (say "Textures/letters") never reaches these.
        engine::Resources::RegisterTextureProvider(
            path, [draw](const std::string&) { return draw(); },
            [path] { return std::vector<std::string>{path}; });
    }
    RegisterAtlases();
}

std::string MainArt::AtlasPath(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

void MainArt::RegisterAtlases() {
    // The candy buttons at two scales, named as the buttons: "@2x" as the scene draws them, "@1x"
    // with half the pixels each way for small screens (shown in the same rectangles).
    const std::pair<const std::string*, float> folders[] = {{&ATLAS_2X, 1.0f}, {&ATLAS_1X, 0.5f}};
    for (const auto& [folder, scale] : folders) {
        for (const ButtonArt& button : Buttons()) {
            const std::string path = AtlasPath(*folder, button.name);
            ButtonArt art = button;
            art.diameter *= scale;
            engine::Resources::RegisterTextureProvider(
                path, [art](const std::string&) { return ButtonPicture(art); },
                [path] { return std::vector<std::string>{path}; });
        }
    }
}

std::vector<std::string> MainArt::AllPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : Generators()) paths.push_back(entry.first);
    return paths;
}
