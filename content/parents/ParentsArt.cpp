/*
 * Draws the parents area's pictures on demand from their resource paths. The public functions
 * write kind, size, state and colour into a path under PREFIX; when such a path is loaded, the
 * registered provider calls Draw, which splits it again and picks the matching painter. The path
 * is the whole description of a picture, so a builder and its branch in Draw have to change
 * together. A path that Draw cannot read yields a null texture.
 */
#include "content/parents/ParentsArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "art/Canvas.h"
#include "art/Icon.h"
#include "art/Palette.h"
#include "engine/Resources.h"

namespace {

namespace Palette = art::Palette;
using engine::Color;

const Color EDGE = Color::Hex(0xD5DCE5);
const Color KEY_FACE = Color::Hex(0xEEF2F7);
const Color KEY_EDGE = Color::Hex(0xC3CDD9);
const Color FIELD = Color::Hex(0x3F4E63);
const Color TAB_ON = Color::Hex(0xE1EFF9);
const Color TRACK_OFF = Color::Hex(0xC9D0D9);

// The counterpart of ParseSize: 660 and 430 become "660x430".
std::string Size(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Writes six digits without alpha, so a see-through colour loses its transparency on the way
// through a path. Channels are clamped first, which keeps each at two digits and the text within
// the buffer; 0.5 becomes 128, written as 80.
std::string HexOf(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// Keeps empty parts and returns at least one part even for empty text, which is why Draw may read
// p[0] without a check.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Rejects zero, negative and very large sizes before a canvas is created from them. The outputs
// may already be written when it returns false, so use them after a true result.
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// Limits the radius to half the shorter side, so a large radius gives a capsule and not a broken
// outline.
void RoundRect(art::Canvas& c, float x, float y, float w, float h, float r, const art::Paint& fill) {
    c.NewPath();
    c.AppendRoundedRect(x, y, w, h, std::min(r, std::min(w, h) / 2));
    c.Fill(fill);
}

engine::TexturePtr Card(int w, int h) {
    art::Canvas c(w, h);
    // Small cards get a smaller radius: 660 by 430 uses the full 28, while 80 by 60 uses 60 / 4 =
    // 15.
    const float r = std::min(28.0f, std::min(w, h) / 4.0f);
    RoundRect(c, 0, 0, static_cast<float>(w), static_cast<float>(h), r, EDGE);
    // The inner radius is smaller by the same 2 pixels as the inset, which keeps the rim equally
    // wide round the corners.
    RoundRect(c, 2, 2, static_cast<float>(w) - 4, static_cast<float>(h) - 4, r - 2, Color::white());
    return c.ToTexture("parents-card");
}

engine::TexturePtr Key(int w, int h) {
    art::Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = std::min(fw, fh) * 0.22f;
    RoundRect(c, 0, 0, fw, fh, r, KEY_EDGE);
    // The face is shorter than the base by 7 percent of the height, at least 3 pixels, so a strip
    // of the darker edge shows along one side; at a height of 100 the strip is 7.
    RoundRect(c, 0, 0, fw, fh - std::max(3.0f, fh * 0.07f), r, KEY_FACE);
    return c.ToTexture("parents-key");
}

engine::TexturePtr Box(int w, int h) {
    // Only the rim, in white: the code gate tints the box and its digit alike, so the inside must
    // stay clear for the digit to show on the card.
    art::Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), rim = std::max(4.0f, fh * 0.06f);
    c.NewPath();
    // A stroke spreads to both sides of its path, so the path is set in by half the rim to keep
    // the line inside the texture. For a 96-pixel box the rim is 5.76 and the path runs 2.88 from
    // the edge.
    c.AppendRoundedRect(rim / 2, rim / 2, fw - rim, fh - rim, fh * 0.18f);
    c.Stroke(Color::white(), {.width = rim});
    return c.ToTexture("parents-box");
}

engine::TexturePtr Field(int w, int h) {
    art::Canvas c(w, h);
    RoundRect(c, 0, 0, static_cast<float>(w), static_cast<float>(h), h * 0.2f, FIELD);
    return c.ToTexture("parents-field");
}

engine::TexturePtr Tab(int w, int h, bool on) {
    art::Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.3f;
    RoundRect(c, 0, 0, fw, fh, r, on ? ParentsArt::ACCENT : EDGE);
    // The selected tab differs in rim width as well as colour, 4 pixels against 2.
    const float rim = on ? 4 : 2;
    RoundRect(c, rim, rim, fw - 2 * rim, fh - 2 * rim, r - rim, on ? TAB_ON : Color::white());
    return c.ToTexture("parents-tab");
}

engine::TexturePtr Button(int w, int h, Color color) {
    art::Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.3f;
    // The same raised look as Key, with the base derived from the button's own colour so that any
    // colour works.
    RoundRect(c, 0, 0, fw, fh, r, Palette::Darken(color, 0.18f));
    RoundRect(c, 0, 0, fw, fh - std::max(3.0f, fh * 0.07f), r, color);
    return c.ToTexture("parents-button");
}

// Draws just the track, with fully round ends from a radius of half the height; the knob is a
// picture of its own.
engine::TexturePtr Switch(int w, int h, bool on) {
    art::Canvas c(w, h);
    RoundRect(c, 0, 0, static_cast<float>(w), static_cast<float>(h), h / 2.0f,
              on ? ParentsArt::CALM : TRACK_OFF);
    return c.ToTexture("parents-switch");
}

engine::TexturePtr Knob(int side) {
    art::Canvas c(side, side);
    const float s = static_cast<float>(side);
    c.FillCircle(s / 2, s / 2, s / 2, Color{0, 0, 0, 0.18f});
    // Smaller than the shadow disc and moved off its centre, so the shadow shows more on one side.
    // At 100 pixels the white disc has radius 44 around 47, leaving 3 on one side and 9 on the
    // other.
    c.FillCircle(s / 2, s / 2 - s * 0.03f, s / 2 - s * 0.06f, Color::white());
    return c.ToTexture("parents-knob");
}

engine::TexturePtr Radio(int side, bool on) {
    art::Canvas c(side, side);
    const float s = static_cast<float>(side), mid = s / 2;
    c.FillCircle(mid, mid, mid, on ? ParentsArt::ACCENT : Color::Hex(0x9AA6B5));
    // Covers the middle of the coloured disc and leaves a ring: 4 pixels wide at a side of 50,
    // where the dot for the chosen state has radius 13.
    c.FillCircle(mid, mid, mid - std::max(3.0f, s * 0.08f), Color::white());
    if (on) c.FillCircle(mid, mid, s * 0.26f, ParentsArt::ACCENT);
    return c.ToTexture("parents-radio");
}

engine::TexturePtr Close(int side) {
    art::Canvas c(side, side);
    const float s = static_cast<float>(side);
    c.FillCircle(s / 2, s / 2, s / 2, ParentsArt::NEUTRAL);
    art::DrawIcon(c, art::Icon::Close, s / 2, s / 2, s * 0.5f, Color::white());
    return c.ToTexture("parents-close");
}

void Gear(art::Canvas& c, float cx, float cy, float radius, Color color) {
    constexpr int TEETH = 8;
    std::vector<engine::Vector2> points;
    // Four points per tooth, 32 in all and 11.25 degrees apart: two on the outer radius, then two
    // at 76 percent of it, which gives a flat tooth followed by a flat gap.
    for (int i = 0; i < TEETH * 4; ++i) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / (TEETH * 4);
        const float r = (i % 4 < 2) ? radius : radius * 0.76f;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    c.NewPath();
    c.AppendPolygon(points, radius * 0.06f);
    c.AppendCircle(cx, cy, radius * 0.34f);
    // With the even-odd rule the inner circle counts as outside, so the hub is a real hole that
    // shows what lies behind the icon.
    c.Fill(color, art::FillRule::EvenOdd);
}

// A name that matches none of the cases gets the heart, so an unknown tab still has an icon.
engine::TexturePtr TabIcon(const std::string& name, int side) {
    art::Canvas c(side, side);
    const float s = static_cast<float>(side), mid = s / 2;
    const Color blue = ParentsArt::ACCENT;
    if (name == "about") {
        c.FillCircle(mid, mid, mid * 0.92f, blue);
        c.DrawTextCentered("i", art::Font::Letters(s * 0.7f), mid, mid, Color::white());
    } else if (name == "settings") {
        Gear(c, mid, mid, mid * 0.92f, blue);
    } else if (name == "glimmerkin") {
        art::DrawIcon(c, art::Icon::Star, mid, mid, s, blue);
    } else if (name == "tallywick") {
        RoundRect(c, s * 0.04f, s * 0.12f, s * 0.92f, s * 0.76f, s * 0.2f, blue);
        c.DrawTextCentered("123", art::Font::Letters(s * 0.36f), mid, mid, Color::white());
    } else {
        art::DrawIcon(c, art::Icon::Heart, mid, mid, s, blue);
    }
    return c.ToTexture("parents-icon-" + name);
}

// Tests the kinds in order of how their paths are formed: first those without a size, then those
// with one side length, then those with width and height. A new kind with a single number has to
// be handled before ParseSize, which would refuse it.
engine::TexturePtr Draw(const std::string& path) {
    const std::vector<std::string> p = Split(path.substr(ParentsArt::PREFIX.size()));
    int w = 0, h = 0;
    const std::string& kind = p[0];
    if (kind == "Dim" || kind == "DimSoft") {
        // The soft one is half see-through at full alpha, for blockers that fade to 1.
        art::Canvas c(4, 4);
        // One flat colour, so 4 by 4 pixels are enough for any stretched size.
        c.Clear(Color::Hex(0x1E2632, kind == "Dim" ? 1.0f : 0.5f));
        return c.ToTexture("parents-dim");
    }
    if (p.size() < 2) return nullptr;
    if (kind == "Icon" && p.size() == 3) {
        // Text that is not a number comes back from atoi as 0, so the range test refuses it
        // together with sizes that are too large.
        int side = std::atoi(p[2].c_str());
        return side > 0 && side <= 1024 ? TabIcon(p[1], side) : nullptr;
    }
    if (kind == "Radio" || kind == "Close" || kind == "Knob") {
        int side = std::atoi(p[1].c_str());
        if (side <= 0 || side > 1024) return nullptr;
        if (kind == "Knob") return Knob(side);
        // A state part other than "on", or none at all, means off; Tab and Switch below follow the
        // same rule.
        return kind == "Close" ? Close(side) : Radio(side, p.size() > 2 && p[2] == "on");
    }
    if (!ParseSize(p[1], w, h)) return nullptr;
    if (kind == "Card") return Card(w, h);
    if (kind == "Key") return Key(w, h);
    if (kind == "Box") return Box(w, h);
    if (kind == "Field") return Field(w, h);
    if (kind == "Tab") return Tab(w, h, p.size() > 2 && p[2] == "on");
    if (kind == "Switch") return Switch(w, h, p.size() > 2 && p[2] == "on");
    if (kind == "Button" && p.size() > 2) {
        unsigned rgb = 0;
        // Reads back at most six hex digits, the form HexOf writes; a colour part that does not
        // start with a hex number gives no picture.
        if (std::sscanf(p[2].c_str(), "%6x", &rgb) != 1) return nullptr;
        return Button(w, h, Color::Hex(rgb));
    }
    return nullptr;
}

}  // namespace

std::string ParentsArt::Card(int w, int h) {
    return PREFIX + "Card/" + Size(w, h);
}
std::string ParentsArt::Key(int w, int h) {
    return PREFIX + "Key/" + Size(w, h);
}
std::string ParentsArt::Box(int w, int h) {
    return PREFIX + "Box/" + Size(w, h);
}
std::string ParentsArt::Field(int w, int h) {
    return PREFIX + "Field/" + Size(w, h);
}
std::string ParentsArt::Tab(int w, int h, bool on) {
    return PREFIX + "Tab/" + Size(w, h) + (on ? "/on" : "/off");
}
// The colour is part of the path, so buttons of the same size in different colours have different
// paths and do not share a texture.
std::string ParentsArt::Button(int w, int h, engine::Color color) {
    return PREFIX + "Button/" + Size(w, h) + "/" + HexOf(color);
}
std::string ParentsArt::Switch(int w, int h, bool on) {
    return PREFIX + "Switch/" + Size(w, h) + (on ? "/on" : "/off");
}
std::string ParentsArt::Radio(int side, bool on) {
    return PREFIX + "Radio/" + std::to_string(side) + (on ? "/on" : "/off");
}
std::string ParentsArt::Close(int side) {
    return PREFIX + "Close/" + std::to_string(side);
}
// The name comes before the size, unlike the other kinds. It must not contain a slash, because
// Draw expects exactly three parts for an icon.
std::string ParentsArt::Icon(const std::string& name, int side) {
    return PREFIX + "Icon/" + name + "/" + std::to_string(side);
}
std::string ParentsArt::Dim() {
    return PREFIX + "Dim";
}
std::string ParentsArt::DimSoft() {
    return PREFIX + "DimSoft";
}
std::string ParentsArt::Knob(int side) {
    return PREFIX + "Knob/" + std::to_string(side);
}

// Draw cuts PREFIX off by length without comparing it, which relies on the provider being
// registered for that very prefix. The alert dialog and the parent gates both call this from their
// own registration, so it can run more than once.
void ParentsArt::Register() {
    engine::Resources::RegisterTextureProvider(PREFIX, [](const std::string& path) { return Draw(path); });
}
