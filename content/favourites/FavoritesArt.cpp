#include "content/favourites/FavoritesArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/Canvas.h"
#include "art/Emoji.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/favourites/FavoritesData.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"

using art::Canvas;
using art::Gradient;
using art::Palette::Darken;
using art::Palette::Lighten;
using art::Palette::WithAlpha;
using engine::Color;

namespace {

constexpr float PI = engine::Mathf::PI;
/// The sticker halo of the item pictures, as art::EmojiTexture draws it: 6 % of the picture.
constexpr float HALO_FRACTION = 0.06f;

// --- Own drawings (in a box of side `s` centred on the canvas) ------------------------------------

/// A snow house: a dome of ice blocks on a drift of snow, with a dark round doorway.
void DrawIgloo(Canvas& c, float s) {
    const float cx = s * 0.5f, base = s * 0.72f, r = s * 0.4f;
    const Color ice = Color::Hex(0xEAF6FF), shade = Color::Hex(0xA9D4F5), line = Color::Hex(0x6FA8D6);
    // The drift it stands on.
    c.FillPath(art::Path::Ellipse(cx, base + s * 0.02f, s * 0.46f, s * 0.07f), Color::Hex(0xF7FBFF));
    art::Path dome;
    dome.MoveTo(cx - r, base).Arc(cx, base, r, PI, 2 * PI).Close();
    c.FillPath(dome, Gradient::Linear({cx, base - r}, {cx, base}, {{0, ice}, {0.7f, ice}, {1, shade}}));
    // Block seams: three rows of arcs, and joints staggered between them.
    for (int row = 1; row <= 3; ++row) {
        const float y = base - r * static_cast<float>(row) * 0.27f;
        const float half = std::sqrt(std::max(r * r - (base - y) * (base - y), 0.0f));
        c.StrokePath(art::Path().MoveTo(cx - half, y).LineTo(cx + half, y), WithAlpha(line, 0.7f),
                     {.width = s * 0.014f});
        const float top = base - r * static_cast<float>(row - 1) * 0.27f;
        for (int j = -2; j <= 2; ++j) {
            const float x = cx + (static_cast<float>(j) + (row % 2 ? 0.5f : 0.0f)) * r * 0.42f;
            if (std::abs(x - cx) > half * 0.92f) continue;
            c.StrokePath(art::Path().MoveTo(x, y).LineTo(x, top), WithAlpha(line, 0.55f),
                         {.width = s * 0.012f});
        }
    }
    c.StrokePath(dome, line, {.width = s * 0.028f});
    // The doorway: a round arch with a little tunnel rim.
    const float dx = cx + r * 0.38f, dw = r * 0.34f, dh = r * 0.5f;
    art::Path door;
    door.MoveTo(dx - dw, base).LineTo(dx - dw, base - dh + dw).Arc(dx, base - dh + dw, dw, PI, 2 * PI);
    door.LineTo(dx + dw, base).Close();
    c.FillPath(door, Color::Hex(0x355C8C));
    c.StrokePath(door, Color::Hex(0xF7FBFF), {.width = s * 0.03f});
}

/// A patchwork quilt: a soft square of nine bright patches with stitches, one corner turned over.
void DrawQuilt(Canvas& c, float s) {
    const float x0 = s * 0.14f, y0 = s * 0.16f, w = s * 0.72f, h = s * 0.68f;
    const Color patches[9] = {
        art::Palette::BUTTON_PINK,  art::Palette::BUTTON_YELLOW, art::Palette::BUTTON_BLUE,
        art::Palette::BUTTON_GREEN, art::Palette::BUTTON_PURPLE, art::Palette::BUTTON_ORANGE,
        art::Palette::BUTTON_TEAL,  art::Palette::BUTTON_PINK,   art::Palette::BUTTON_YELLOW};
    c.Save();
    c.Translate(s * 0.5f, s * 0.5f);
    c.Rotate(-0.08f);
    c.Translate(-s * 0.5f, -s * 0.5f);
    const art::Path outline = art::Path::RoundedRect(x0, y0, w, h, s * 0.06f);
    c.Save();
    c.AppendPath(outline);
    c.Clip();
    for (int i = 0; i < 9; ++i) {
        const float px = x0 + w * static_cast<float>(i % 3) / 3, py = y0 + h * static_cast<float>(i / 3) / 3;
        c.FillPath(art::Path::RoundedRect(px, py, w / 3 + 1, h / 3 + 1, 0), Lighten(patches[i], 0.15f));
        // Running stitches just inside each patch.
        const float in = s * 0.035f;
        art::Path stitch =
            art::Path::RoundedRect(px + in, py + in, w / 3 - 2 * in, h / 3 - 2 * in, s * 0.02f);
        c.StrokePath(stitch, WithAlpha(Color::white(), 0.75f), {.width = s * 0.01f});
    }
    c.Restore();
    c.StrokePath(outline, Darken(art::Palette::BUTTON_PURPLE, 0.25f), {.width = s * 0.028f});
    // The turned-over corner, bottom right.
    art::Path fold;
    const float fx = x0 + w, fy = y0 + h, f = s * 0.16f;
    fold.MoveTo(fx - f, fy).LineTo(fx, fy - f).LineTo(fx - f * 0.9f, fy - f * 0.9f).Close();
    c.FillPath(fold, Lighten(art::Palette::BUTTON_YELLOW, 0.55f));
    c.StrokePath(fold, Darken(art::Palette::BUTTON_PURPLE, 0.25f), {.width = s * 0.02f});
    c.Restore();
}

using Drawing = std::function<void(Canvas&, float)>;

const Drawing* FindDrawing(const std::string& name) {
    static const std::vector<std::pair<std::string, Drawing>> drawings = {
        {"igloo", DrawIgloo},
        {"quilt", DrawQuilt},
    };
    for (const auto& [known, draw] : drawings)
        if (known == name) return &draw;
    return nullptr;
}

/// A drawing fitted inside the halo, with the same white sticker halo as the emoji pictures.
engine::TexturePtr DrawingTexture(const std::string& name) {
    const Drawing* draw = FindDrawing(name);
    const int side = FavoritesArt::ITEM_PIXELS;
    Canvas canvas(side, side);
    if (!draw) {
        engine::Log::Warning("[FavoritesArt] No drawing named '" + name + "'");
        return canvas.ToTexture("favourites-" + name);
    }
    const float halo = static_cast<float>(side) * HALO_FRACTION;
    const float inner = static_cast<float>(side) - 2 * halo * 1.6f;
    canvas.DrawWithShadow(
        {.offsetX = 0, .offsetY = 0, .blur = halo * 0.6f, .spread = halo, .color = {1, 1, 1, 0.95f}},
        [&](Canvas& c) {
            c.Save();
            c.Translate(halo * 1.6f, halo * 1.6f);
            (*draw)(c, inner);
            c.Restore();
        });
    return canvas.ToTexture("favourites-" + name);
}

/// Gold, so the sparkles show on the sky, on the pink heart and on every picture.
engine::TexturePtr SparklePicture() {
    return art::SparkleTexture(64, art::Palette::STAR_GOLD);
}

}  // namespace

const std::vector<std::string>& FavoritesArt::DrawingNames() {
    static const std::vector<std::string> names = {"igloo", "quilt"};
    return names;
}

engine::TexturePtr FavoritesArt::ItemPicture(const std::string& emoji, const std::string& drawing) {
    if (!drawing.empty()) return DrawingTexture(drawing);
    return art::EmojiTexture({.text = emoji, .size = ITEM_PIXELS});
}

engine::TexturePtr FavoritesArt::HeartPicture() {
    const int side = HEART_PIXELS;
    const float cx = side * 0.5f, cy = side * 0.52f, body = side * HEART_BODY_FRACTION;
    Canvas c(side, side);
    // A warm glow around it, so it reads as the place things go to.
    c.DrawWithShadow({.offsetX = 0,
                      .offsetY = 0,
                      .blur = side * 0.05f,
                      .spread = side * 0.02f,
                      .color = WithAlpha(Lighten(art::Palette::HEART, 0.5f), 0.8f)},
                     [&](Canvas& layer) { art::DrawHeart(layer, cx, cy, body); });
    // A softer, lighter inside: the bed the placed things rest on.
    c.FillPath(art::HeartPath(cx, cy + body * 0.03f, body * 0.7f),
               Gradient::Radial({cx, cy}, body * 0.4f,
                                {{0, WithAlpha(Lighten(art::Palette::HEART, 0.55f), 0.75f)},
                                 {1, WithAlpha(Lighten(art::Palette::HEART, 0.25f), 0.4f)}}));
    return c.ToTexture("favourites-heart");
}

void FavoritesArt::Register(const FavoritesData& data) {
    // The provider keeps its own copy of the pictures it knows.
    std::vector<std::pair<std::string, FavoritesData::Item>> items;
    for (const FavoritesData::Item& item : data.items) items.emplace_back(ItemPath(item.type), item);
    auto draw = [items](const std::string& path) -> engine::TexturePtr {
        if (path == HEART) return HeartPicture();
        if (path == SPARKLE) return SparklePicture();
        if (path == STAR) return art::StarTexture(STAR_PIXELS, {.variant = art::StarVariant::Glow});
        for (const auto& [itemPath, item] : items)
            if (itemPath == path) return ItemPicture(item.emoji, item.drawing);
        engine::Log::Warning("[FavoritesArt] No picture at '" + path + "'");
        return nullptr;
    };
    auto list = [items] {
        std::vector<std::string> paths = {HEART, SPARKLE, STAR};
        for (const auto& entry : items) paths.push_back(entry.first);
        return paths;
    };
    engine::Resources::RegisterTextureProvider(PREFIX, draw, list);
}

void FavoritesArt::Warm() {
    engine::Resources::LoadTexture(HEART);
    engine::Resources::LoadTexture(SPARKLE);
    engine::Resources::LoadTexture(STAR);
}
