#include "content/clouds/CloudsArt.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "art/Canvas.h"
#include "art/Letters.h"
#include "art/Paint.h"
#include "art/Palette.h"
#include "art/Path.h"
#include "art/Shapes.h"
#include "core/Globals.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

using art::Canvas;
using art::Gradient;
using art::Path;
using engine::Color;

namespace {

constexpr float PI = 3.14159265f;

/// One cloud outline for all three looks: a flat-bottomed base and five round puffs, the middle
/// ones highest. `cx` is the centre, `bottom` the base line (canvas y grows downwards).
Path CloudPath(float cx, float bottom, float w) {
    Path cloud = Path::RoundedRect(cx - w * 0.5f, bottom - w * 0.26f, w, w * 0.26f, w * 0.13f);
    struct Puff {
        float x, r, lift;
    };
    constexpr std::array<Puff, 5> puffs = {{{-0.33f, 0.15f, 0.16f},
                                            {-0.14f, 0.21f, 0.27f},
                                            {0.08f, 0.23f, 0.30f},
                                            {0.27f, 0.17f, 0.20f},
                                            {0.40f, 0.10f, 0.10f}}};
    for (const Puff& p : puffs)
        cloud.Append(Path::Circle(cx + p.x * w, bottom - p.lift * w - p.r * w * 0.4f, p.r * w));
    return cloud;
}

struct CloudFrame {
    int width, height;
    float cx, bottom, cloudWidth;
};

/// Where the cloud of CLOUD_PIXELS × CLOUD_ASPECT sits: its puffs and its shadow inside the
/// picture with a little room, centred; `margin` pixels more on every side (the glow's halo).
CloudFrame Frame(int margin) {
    const int w = CloudsArt::CLOUD_PIXELS, h = static_cast<int>(std::lround(w * CloudsArt::CLOUD_ASPECT));
    const float cloudWidth = static_cast<float>(w) * 0.9f;
    const art::Box ink = CloudPath(0, 0, cloudWidth).Bounds();
    const float m = static_cast<float>(margin);
    const float cx = static_cast<float>(w) * 0.5f - (ink.x + ink.width * 0.5f) + m;
    // The ink's top and its shadow's foot (5 px down, 10 px soft) centred in the height.
    const float inkHeight = ink.height + 12;
    const float bottom = (static_cast<float>(h) - inkHeight) * 0.5f - ink.y + m;
    return {w + 2 * margin, h + 2 * margin, cx, bottom, cloudWidth};
}

engine::TexturePtr DrawCloud() {
    const CloudFrame f = Frame(0);
    Canvas c(f.width, f.height);
    const Path cloud = CloudPath(f.cx, f.bottom, f.cloudWidth);
    const art::Box box = cloud.Bounds();
    c.DrawWithShadow(
        {.offsetX = 0, .offsetY = 5, .blur = 10, .spread = 0, .color = art::Palette::CLOUD_SHADOW},
        [&](Canvas& k) {
            k.FillPath(cloud, Gradient::Linear(
                                  {f.cx, box.y}, {f.cx, box.bottom()},
                                  {{0, Color::white()}, {0.55f, Color::white()}, {1, Color::Hex(0xDCE9F7)}}));
            k.NewPath();
        });
    // A soft highlight on the top puffs.
    c.FillPath(Path::Ellipse(f.cx - f.cloudWidth * 0.08f, box.y + f.cloudWidth * 0.1f, f.cloudWidth * 0.16f,
                             f.cloudWidth * 0.06f),
               Color{1, 1, 1, 0.7f});
    return c.ToTexture("cloud");
}

/// The lit cloud's glow: a warm halo around the shape and a pale gold wash over it, drawn over the
/// normal picture (the margin makes it larger by GLOW_MARGIN on every side).
engine::TexturePtr DrawGlow() {
    const CloudFrame f = Frame(CloudsArt::GLOW_MARGIN);
    Canvas c(f.width, f.height);
    const Path cloud = CloudPath(f.cx, f.bottom, f.cloudWidth);
    c.DrawWithShadow(
        {.offsetX = 0, .offsetY = 0, .blur = 16, .spread = 8, .color = Color::Hex(0xFFDF6E, 0.95f)},
        [&](Canvas& k) {
            k.FillPath(cloud, Color::Hex(0xFFDF6E));
            k.NewPath();
        });
    // The halo stays outside; inside, a light wash, so the cloud still reads white and warm.
    c.SetBlendMode(art::BlendMode::Erase);
    c.FillPath(cloud, Color::white());
    c.SetBlendMode(art::BlendMode::Normal);
    c.FillPath(cloud, Gradient::Linear({f.cx, f.bottom - f.cloudWidth * 0.6f}, {f.cx, f.bottom},
                                       Color::Hex(0xFFF8D8, 0.2f), Color::Hex(0xFFE9A0, 0.45f)));
    return c.ToTexture("cloud_glow");
}

/// The storm: the same cloud in a soft slate blue, lighter at the top.
engine::TexturePtr DrawDark() {
    const CloudFrame f = Frame(0);
    Canvas c(f.width, f.height);
    const Path cloud = CloudPath(f.cx, f.bottom, f.cloudWidth);
    const art::Box box = cloud.Bounds();
    c.DrawWithShadow(
        {.offsetX = 0, .offsetY = 5, .blur = 10, .spread = 0, .color = Color::Hex(0x4A5B7A, 0.25f)},
        [&](Canvas& k) {
            k.FillPath(cloud, Gradient::Linear({f.cx, box.y}, {f.cx, box.bottom()},
                                               {{0, Color::Hex(0xB4BFD6)},
                                                {0.6f, Color::Hex(0x98A6C4)},
                                                {1, Color::Hex(0x8393B5)}}));
            k.NewPath();
        });
    c.FillPath(Path::Ellipse(f.cx - f.cloudWidth * 0.08f, box.y + f.cloudWidth * 0.1f, f.cloudWidth * 0.16f,
                             f.cloudWidth * 0.06f),
               Color{1, 1, 1, 0.35f});
    return c.ToTexture("cloud_dark");
}

/// Six soft bands in a half circle, the base at the bottom edge (its sprite's pivot).
engine::TexturePtr DrawRainbow() {
    const int w = CloudsArt::RAINBOW_PIXELS, h = w / 2 + 8;
    Canvas c(w, h);
    const std::array<Color, 6> bands = {Color::Hex(0xFF8A8A), Color::Hex(0xFFB86B), Color::Hex(0xFFE27A),
                                        Color::Hex(0x8EDB8A), Color::Hex(0x7CC4F5), Color::Hex(0xB99BF0)};
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) - 2;
    const float outer = static_cast<float>(w) * 0.5f - 6, band = outer * 0.075f;
    for (size_t i = 0; i < bands.size(); ++i) {
        const float r = outer - band * static_cast<float>(i) - band * 0.5f;
        Path arc;
        arc.Arc(cx, cy, r, PI, 2 * PI);
        c.StrokePath(arc, bands[i],
                     {.width = band * 1.05f, .join = art::LineJoin::Round, .cap = art::LineCap::Round});
    }
    return c.ToTexture("rainbow");
}

/// A small rounded zigzag bolt in butter yellow with a white rim and a warm glow; its top is the
/// sprite's pivot.
engine::TexturePtr DrawLightning() {
    const int w = CloudsArt::LIGHTNING_PIXELS, h = w * 3 / 2;
    Canvas c(w, h);
    const float s = static_cast<float>(w) / 120.0f;
    const std::vector<engine::Vector2> points = {{58 * s, 6 * s},  {84 * s, 6 * s},   {68 * s, 70 * s},
                                                 {90 * s, 70 * s}, {44 * s, 172 * s}, {54 * s, 96 * s},
                                                 {32 * s, 96 * s}};
    const Path bolt = Path::Polygon(points, 6 * s);
    c.DrawWithShadow(
        {.offsetX = 0, .offsetY = 0, .blur = 10 * s, .spread = 5 * s, .color = Color::Hex(0xFFF2A8, 0.9f)},
        [&](Canvas& k) {
            k.FillPath(bolt, Color::Hex(0xFFE066));
            k.NewPath();
        });
    c.StrokePath(bolt, Color::white(),
                 {.width = 4 * s, .join = art::LineJoin::Round, .cap = art::LineCap::Round});
    return c.ToTexture("lightning");
}

/// A far, faint cloud of the sky behind the rounds.
engine::TexturePtr DrawFarPuff() {
    const CloudFrame f = Frame(0);
    Canvas c(f.width / 2, f.height / 2);
    const Path cloud = CloudPath(f.cx * 0.5f, f.bottom * 0.5f, f.cloudWidth * 0.5f);
    c.FillPath(cloud, Color{1, 1, 1, 0.75f});
    return c.ToTexture("far_puff");
}

/// Letters in the calm purple of the other games: the same on every cloud, so colour never tells
/// right from wrong.
engine::TexturePtr DrawLetter(const std::string& letter) {
    art::LetterStyle style;
    style.text = letter;
    style.size = CloudsArt::LETTER_EM_PIXELS;
    style.fill = art::Palette::BUTTON_PURPLE;
    return art::LetterTexture(style);
}

bool IsLetter(const std::string& text) {
    for (const std::string& known : Globals::ALPHABET_ARR)
        if (known == text) return true;
    return false;
}

engine::TexturePtr Draw(const std::string& path) {
    if (path == CloudsArt::CLOUD) return DrawCloud();
    if (path == CloudsArt::GLOW) return DrawGlow();
    if (path == CloudsArt::DARK) return DrawDark();
    if (path == CloudsArt::RAINBOW) return DrawRainbow();
    if (path == CloudsArt::LIGHTNING) return DrawLightning();
    if (path == CloudsArt::FAR_PUFF) return DrawFarPuff();
    if (path == CloudsArt::SPARKLE) return art::SparkleTexture(64);
    if (path == CloudsArt::STAR) return art::StarTexture(128, {.variant = art::StarVariant::Glow});
    engine::Log::Warning("[CloudsArt] No picture at '" + path + "'");
    return nullptr;
}

std::vector<std::string> PicturePaths() {
    return {CloudsArt::CLOUD,     CloudsArt::GLOW,     CloudsArt::DARK,    CloudsArt::RAINBOW,
            CloudsArt::LIGHTNING, CloudsArt::FAR_PUFF, CloudsArt::SPARKLE, CloudsArt::STAR};
}

std::vector<std::string> LetterPaths() {
    std::vector<std::string> paths;
    for (const std::string& letter : Globals::ALPHABET_ARR) paths.push_back(CloudsArt::Letter(letter));
    return paths;
}

/// "Textures/letters/b": the sprite named "b", 100 pixels per unit (a "b" stands 1.5 units tall).
engine::SpritePtr LoadLetter(const std::string& path) {
    const std::string prefix = CloudsArt::LETTERS_FOLDER + "/";
    const std::string letter = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : std::string();
    if (!IsLetter(letter)) {
        engine::Log::Warning("[CloudsArt] No letter picture at '" + path + "'");
        return nullptr;
    }
    engine::TexturePtr texture = DrawLetter(letter);
    if (!texture) return nullptr;
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    return std::make_shared<engine::Sprite>(texture, whole, engine::Vector2{0.5f, 0.5f},
                                            engine::Sprite::DEFAULT_PIXELS_PER_UNIT, letter);
}

}  // namespace

void CloudsArt::Register() {
    engine::Resources::RegisterTextureProvider(PREFIX, Draw, PicturePaths);
    engine::Resources::RegisterSpriteProvider(LETTERS_FOLDER + "/", LoadLetter, LetterPaths);
}

void CloudsArt::Warm() {
    for (const std::string& path : PicturePaths()) engine::Resources::LoadTexture(path);
    for (const std::string& path : LetterPaths()) engine::Resources::LoadSprite(path);
}
