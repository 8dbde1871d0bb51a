#include <gtest/gtest.h>

#include <cmath>

#include "art/Path.h"
#include "engine/Mathf.h"

using art::Path;
using engine::Vector2;

namespace {

// Samples a cubic Bézier element starting at p0.
Vector2 CubicAt(Vector2 p0, const Path::Element& e, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + e.points[0] * (3 * u * u * t) + e.points[1] * (3 * u * t * t) +
           e.points[2] * (t * t * t);
}

// Largest distance from (cx, cy) minus radius over samples of every curve in the path.
float WorstRadialError(const Path& p, Vector2 c, float radius) {
    float worst = 0;
    Vector2 current;
    for (const auto& e : p.elements()) {
        if (e.verb == Path::Verb::CurveTo) {
            for (float t = 0; t <= 1.0f; t += 0.125f) {
                worst = std::max(worst, std::fabs(Vector2::Distance(CubicAt(current, e, t), c) - radius));
            }
            current = e.points[2];
        } else if (e.verb != Path::Verb::Close) {
            current = e.points[0];
        }
    }
    return worst;
}

}  // namespace

TEST(Path, CirclesAndArcsStayOnTheirRadius) {
    constexpr float PI = engine::Mathf::PI;
    EXPECT_LT(WorstRadialError(Path::Circle(50, 40, 30), {50, 40}, 30), 0.03f);
    EXPECT_LT(WorstRadialError(Path::Ellipse(50, 40, 30, 30), {50, 40}, 30), 0.03f);

    struct Case {
        float start, end;
    };
    for (auto [start, end] :
         {Case{0, PI / 2}, Case{PI / 2, -PI / 2}, Case{0.3f, 0.3f + 2 * PI}, Case{1, 1.2f}}) {
        Path arc;
        arc.Arc(10, 20, 8, start, end);
        ASSERT_FALSE(arc.empty());
        EXPECT_EQ(arc.elements().front().verb, Path::Verb::MoveTo);
        Vector2 first = arc.elements().front().points[0], last = arc.elements().back().points[2];
        EXPECT_NEAR(first.x, 10 + 8 * std::cos(start), 1e-3f);
        EXPECT_NEAR(first.y, 20 + 8 * std::sin(start), 1e-3f);
        EXPECT_NEAR(last.x, 10 + 8 * std::cos(end), 1e-3f);
        EXPECT_NEAR(last.y, 20 + 8 * std::sin(end), 1e-3f);
        EXPECT_LT(WorstRadialError(arc, {10, 20}, 8), 0.01f) << start << " to " << end;
    }
    // A negative sweep turns the other way: from the bottom through the right to the top.
    Path turn;
    turn.Arc(0, 0, 10, PI / 2, -PI / 2);
    EXPECT_GT(turn.Bounds().right(), 9.9f);
    EXPECT_GT(turn.Bounds().x, -0.1f);
}

TEST(Path, ShapesKeepTheirBoundsAndClampCorners) {
    art::Box circle = Path::Circle(50, 40, 30).Bounds();
    EXPECT_FLOAT_EQ(circle.x, 20);
    EXPECT_FLOAT_EQ(circle.y, 10);
    EXPECT_FLOAT_EQ(circle.width, 60);
    EXPECT_FLOAT_EQ(circle.height, 60);

    // A radius larger than the box becomes a pill, never overshooting the box.
    art::Box pill = Path::RoundedRect(10, 10, 100, 20, 500).Bounds();
    EXPECT_NEAR(pill.x, 10, 1e-3f);
    EXPECT_NEAR(pill.width, 100, 1e-3f);
    EXPECT_NEAR(pill.height, 20, 1e-3f);
    EXPECT_TRUE(Path::RoundedRect(0, 0, 0, 10, 2).empty());

    // Rounded corners cut inside the polygon's hull.
    Vector2 tri[] = {{0, 0}, {100, 0}, {50, 80}};
    art::Box sharp = Path::Polygon(tri).Bounds(), soft = Path::Polygon(tri, 10).Bounds();
    EXPECT_EQ(sharp, (art::Box{0, 0, 100, 80}));
    EXPECT_GE(soft.x, 0);
    EXPECT_LE(soft.right(), 100);
    EXPECT_LE(soft.bottom(), 80);

    art::Box star = Path::Star(0, 0, 10, 5).Bounds();
    EXPECT_NEAR(star.y, -10, 1e-3f);  // first tip straight up
    EXPECT_NEAR(star.bottom(), 10 * std::cos(engine::Mathf::PI / 5), 1e-3f);
}

TEST(Path, BuilderStartsSubPathsAndCloses) {
    Path p;
    p.LineTo(5, 5).LineTo(10, 5).Close().LineTo(7, 9);
    ASSERT_EQ(p.elements().size(), 4u);
    EXPECT_EQ(p.elements()[0].verb, Path::Verb::MoveTo);  // a line with no current point starts one
    EXPECT_EQ(p.elements()[2].verb, Path::Verb::Close);
    EXPECT_EQ(p.elements()[3].verb, Path::Verb::LineTo);  // continues from the closed sub-path's start
    Path q;
    q.QuadTo(0, 10, 10, 10);
    EXPECT_EQ(q.elements().back().verb, Path::Verb::CurveTo);
    EXPECT_EQ(q.elements().back().points[2], (Vector2{10, 10}));
}
