/*
 * Draws each icon as vector shapes laid out on a small design square and mapped to the caller's
 * position and size. The public draw call builds that mapping, clears the canvas path and hands
 * over to the shape's function; star and heart come from shared path builders. Shapes with
 * openings go through a layer so that erasing can't reach the picture beneath. Names and icons are
 * linked by position in two parallel tables.
 */
#include "art/Icon.h"

#include <array>
#include <vector>

#include "art/Shapes.h"
#include "engine/Mathf.h"

namespace art {

using engine::Vector2;

namespace {

constexpr float PI = engine::Mathf::PI;

// The order must match both the enum and NAMES: IconName uses the enum value as an index, and
// IconFromName takes the icon at the name's index. A new icon needs a place in each, and a case in
// DrawIcon.
constexpr std::array<Icon, 13> ALL = {
    Icon::Play,   Icon::Music, Icon::Home,  Icon::Back,  Icon::Dice, Icon::ChevronLeft, Icon::ChevronRight,
    Icon::Parent, Icon::Star,  Icon::Heart, Icon::Close, Icon::Tick, Icon::Film};
constexpr std::array<std::string_view, 13> NAMES = {"play",  "music", "home",   "back", "dice",
                                                    "left",  "right", "parent", "star", "heart",
                                                    "close", "tick",  "film"};

// Icons are designed on a square from −1 to 1 (y down); U maps that square onto the caller's
// user space, so the caller's paint (a gradient, say) keeps its own coordinates.
struct U {
    // s is half the icon's side. For size 64 centred on x = 100, s is 32 and X(−1) is 68, the left
    // edge.
    float cx, cy, s;
    float X(float u) const { return cx + u * s; }
    float Y(float v) const { return cy + v * s; }
    Vector2 P(float u, float v) const { return {X(u), Y(v)}; }
    float L(float d) const { return d * s; }
};

Path Poly(const U& u, std::initializer_list<Vector2> pts, float corner) {
    std::vector<Vector2> mapped;
    for (auto p : pts) mapped.push_back(u.P(p.x, p.y));
    return Path::Polygon(mapped, u.L(corner));
}

// No MoveTo comes first, so this relies on LineTo starting the line while the path is still empty.
Path Polyline(const U& u, std::initializer_list<Vector2> pts) {
    Path p;
    for (auto q : pts) p.LineTo(u.X(q.x), u.Y(q.y));
    return p;
}

StrokeStyle Fat(const U& u, float width) {
    return {.width = u.L(width), .join = LineJoin::Round, .cap = LineCap::Round};
}

// Fills `solid`, then cuts `holes` out of it, all on a layer so only the icon's own pixels go.
void FillWithHoles(Canvas& c, const Path& solid, const Path& holes, const Paint& paint) {
    // Erasing without the layer would also cut into what the canvas already holds. Restore brings
    // back the previous blend mode before EndLayer puts the result onto the canvas.
    c.BeginLayer();
    c.FillPath(solid, paint);
    c.Save();
    c.SetBlendMode(BlendMode::Erase);
    c.FillPath(holes, engine::Color::white());
    c.Restore();
    c.NewPath();
    c.EndLayer();
}

void Play(Canvas& c, const U& u, const Paint& paint) {
    c.FillPath(Poly(u, {{-0.52f, -0.8f}, {0.86f, 0}, {-0.52f, 0.8f}}, 0.22f), paint);
}

void Music(Canvas& c, const U& u, const Paint& paint) {
    // Two beamed notes: heads tilted like handwriting, stems on their right, a slanted beam.
    Path notes;
    // Each head is added to the canvas's own path under a rotated transform and copied out after
    // Restore, so the tilt is already in the points. NewPath then drops that path before the fill.
    for (auto head : {Vector2{-0.42f, 0.56f}, Vector2{0.5f, 0.42f}}) {
        c.Save();
        c.Translate(u.X(head.x), u.Y(head.y));
        c.Rotate(-0.42f);
        c.AppendPath(Path::Ellipse(0, 0, u.L(0.3f), u.L(0.22f)));
        c.Restore();
    }
    notes.Append(c.CopyPath());
    c.NewPath();
    notes.Append(Path::RoundedRect(u.X(-0.2f), u.Y(-0.62f), u.L(0.15f), u.L(1.15f), u.L(0.05f)));
    notes.Append(Path::RoundedRect(u.X(0.72f), u.Y(-0.76f), u.L(0.15f), u.L(1.15f), u.L(0.05f)));
    notes.Append(Poly(u, {{-0.2f, -0.62f}, {0.87f, -0.8f}, {0.87f, -0.48f}, {-0.2f, -0.3f}}, 0.06f));
    c.FillPath(notes, paint);
}

void Home(Canvas& c, const U& u, const Paint& paint) {
    Path house = Poly(u, {{-0.92f, -0.04f}, {0, -0.86f}, {0.92f, -0.04f}}, 0.14f);
    house.Append(Path::RoundedRect(u.X(0.38f), u.Y(-0.74f), u.L(0.22f), u.L(0.5f), u.L(0.06f)));  // chimney
    house.Append(Path::RoundedRect(u.X(-0.64f), u.Y(-0.3f), u.L(1.28f), u.L(1.1f), u.L(0.14f)));
    Path door = Path::RoundedRect(u.X(-0.19f), u.Y(0.26f), u.L(0.38f), u.L(0.62f), u.L(0.16f));
    // The walls end at v = 0.8 but this piece runs on to 0.96, so the doorway cuts right through
    // the bottom edge.
    door.Append(Path::RoundedRect(u.X(-0.22f), u.Y(0.56f), u.L(0.44f), u.L(0.4f), 0));
    FillWithHoles(c, house, door, paint);
}

void Back(Canvas& c, const U& u, const Paint& paint) {
    // A U-turn: the shaft comes in along the bottom, loops up round the right and heads left.
    Path shaft;
    shaft.MoveTo(u.X(-0.25f), u.Y(0.7f)).LineTo(u.X(0.12f), u.Y(0.7f));
    // With y down, PI / 2 is the arc's lowest point, at 0.1 + 0.6 = 0.7 where the shaft's first
    // line ends. −PI / 2 is its highest, at −0.5 where the next line begins.
    shaft.Arc(u.X(0.12f), u.Y(0.1f), u.L(0.6f), PI / 2, -PI / 2);
    shaft.LineTo(u.X(-0.3f), u.Y(-0.5f));
    c.StrokePath(shaft, paint, Fat(u, 0.3f));
    c.FillPath(Poly(u, {{-0.92f, -0.5f}, {-0.3f, -0.98f}, {-0.3f, -0.02f}}, 0.1f), paint);
}

void Dice(Canvas& c, const U& u, const Paint& paint) {
    c.Save();
    c.Translate(u.cx, u.cy);
    c.Rotate(-0.21f);
    // The origin now lies at the icon's centre, so the shapes use a mapping centred on zero and
    // the rotation turns them about their own middle.
    U d{0, 0, u.s};
    Path body = Path::RoundedRect(d.X(-0.74f), d.Y(-0.74f), d.L(1.48f), d.L(1.48f), d.L(0.3f));
    Path pips;
    for (auto p : {Vector2{-0.36f, -0.36f}, Vector2{0.36f, -0.36f}, Vector2{0, 0}, Vector2{-0.36f, 0.36f},
                   Vector2{0.36f, 0.36f}}) {
        pips.Append(Path::Circle(d.X(p.x), d.Y(p.y), d.L(0.15f)));
    }
    FillWithHoles(c, body, pips, paint);
    c.Restore();
}

// dir mirrors the shape: 1 puts the tip at u = 0.34, pointing right, and −1 puts it at −0.34.
void Chevron(Canvas& c, const U& u, const Paint& paint, float dir) {
    c.StrokePath(Polyline(u, {{-0.22f * dir, -0.68f}, {0.34f * dir, 0}, {-0.22f * dir, 0.68f}}), paint,
                 Fat(u, 0.4f));
}

void Parent(Canvas& c, const U& u, const Paint& paint) {
    Path shackle;
    shackle.MoveTo(u.X(-0.36f), u.Y(0.05f)).LineTo(u.X(-0.36f), u.Y(-0.3f));
    shackle.Arc(u.X(0), u.Y(-0.3f), u.L(0.36f), PI, 2 * PI);
    shackle.LineTo(u.X(0.36f), u.Y(0.05f));
    c.StrokePath(shackle, paint, Fat(u, 0.2f));
    // The shackle's legs end at 0.05, below the body's top at −0.1, so the body overlaps their
    // round ends and leaves no gap.
    Path body = Path::RoundedRect(u.X(-0.66f), u.Y(-0.1f), u.L(1.32f), u.L(1.0f), u.L(0.24f));
    Path keyhole = Path::Circle(u.X(0), u.Y(0.28f), u.L(0.14f));
    keyhole.Append(Poly(u, {{-0.07f, 0.3f}, {0.07f, 0.3f}, {0.1f, 0.62f}, {-0.1f, 0.62f}}, 0.04f));
    FillWithHoles(c, body, keyhole, paint);
}

void Cross(Canvas& c, const U& u, const Paint& paint) {
    Path x = Polyline(u, {{-0.56f, -0.56f}, {0.56f, 0.56f}});
    x.MoveTo(u.X(0.56f), u.Y(-0.56f)).LineTo(u.X(-0.56f), u.Y(0.56f));
    c.StrokePath(x, paint, Fat(u, 0.36f));
}

void Tick(Canvas& c, const U& u, const Paint& paint) {
    c.StrokePath(Polyline(u, {{-0.62f, 0.04f}, {-0.18f, 0.5f}, {0.64f, -0.46f}}), paint, Fat(u, 0.36f));
}

void Film(Canvas& c, const U& u, const Paint& paint) {
    Path frame = Path::RoundedRect(u.X(-0.9f), u.Y(-0.66f), u.L(1.8f), u.L(1.32f), u.L(0.2f));
    Path holes;
    for (int i = 0; i < 5; ++i) {
        // The centres run from −0.68 to 0.68 in steps of 0.34. Less the half width, the first hole
        // starts at −0.76, inside the frame's edge at −0.9.
        float x = -0.68f + 0.34f * i;
        holes.Append(Path::RoundedRect(u.X(x - 0.08f), u.Y(-0.56f), u.L(0.16f), u.L(0.16f), u.L(0.05f)));
        holes.Append(Path::RoundedRect(u.X(x - 0.08f), u.Y(0.4f), u.L(0.16f), u.L(0.16f), u.L(0.05f)));
    }
    holes.Append(Poly(u, {{-0.2f, -0.26f}, {0.3f, 0}, {-0.2f, 0.26f}}, 0.07f));
    FillWithHoles(c, frame, holes, paint);
}

}  // namespace

std::span<const Icon> AllIcons() {
    return ALL;
}

std::string_view IconName(Icon icon) {
    auto i = static_cast<size_t>(icon);
    // A value outside the enum falls back to a usable name instead of reading past the table.
    return i < NAMES.size() ? NAMES[i] : std::string_view("play");
}

std::optional<Icon> IconFromName(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) return ALL[i];
    }
    return std::nullopt;
}

void DrawIcon(Canvas& canvas, Icon icon, float cx, float cy, float size, const Paint& paint) {
    U u{cx, cy, size * 0.5f};
    // Music copies the canvas's current path, so one left by the caller would end up among its
    // notes. The caller's unfinished path is lost.
    canvas.NewPath();
    switch (icon) {
        case Icon::Play:
            Play(canvas, u, paint);
            break;
        case Icon::Music:
            Music(canvas, u, paint);
            break;
        case Icon::Home:
            Home(canvas, u, paint);
            break;
        case Icon::Back:
            Back(canvas, u, paint);
            break;
        case Icon::Dice:
            Dice(canvas, u, paint);
            break;
        case Icon::ChevronLeft:
            Chevron(canvas, u, paint, -1);
            break;
        case Icon::ChevronRight:
            Chevron(canvas, u, paint, 1);
            break;
        case Icon::Parent:
            Parent(canvas, u, paint);
            break;
        case Icon::Star:
            canvas.FillPath(StarPath(cx, cy, u.L(0.98f)), paint);
            break;
        case Icon::Heart:
            canvas.FillPath(HeartPath(cx, cy + u.L(0.02f), u.L(1.9f)), paint);
            break;
        case Icon::Close:
            Cross(canvas, u, paint);
            break;
        case Icon::Tick:
            Tick(canvas, u, paint);
            break;
        case Icon::Film:
            Film(canvas, u, paint);
            break;
    }
    canvas.NewPath();
}

}  // namespace art
