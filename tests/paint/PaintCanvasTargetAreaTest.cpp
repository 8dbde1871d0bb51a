// Measuring the painted share of a canvas rectangle, and when the measurements are reported.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/ColourInEngine.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasTargetArea.h"
#include "paint/PaintTestSupport.h"
#include "support/Harness.h"

using engine::GameObject;
using engine::Rect;
using Marrowind::Paint::PaintCanvas;
using Marrowind::Paint::PaintCanvasTargetArea;
using namespace paint_test;

namespace {

// Builds a canvas with a target area on the same object, sets pixel alphas, and compares the
// whole-number percentage the area returns or reports. Tests of the share paint through Cover or
// the brush and read one result through Measure; the timing test calls Init and collects what
// PercentCompleteEvent sends, with the time of each report. Make must run first in a test, since
// canvas and area are null until then. Coordinates are canvas pixels from the bottom-left, and a
// rectangle's size counts steps, so width 0 is one column.
class TargetAreaTest : public ::testing::Test {
protected:
    void Make(int w, int h, bool debugDraw = false) {
        auto& e = harness.engine();
        e.BeginBuild();
        GameObject* go = GameObject::Create("Canvas");
        canvas = go->AddComponent<PaintCanvas>();
        canvas->width = w;
        canvas->height = h;
        canvas->brush.brushTexture = SolidBrush(1);
        area = go->AddComponent<PaintCanvasTargetArea>();
        area->debugDraw = debugDraw;
        // Added before the build ends, so a report made during start-up would be caught too. The
        // two lists grow together: times[i] belongs to reports[i].
        area->PercentCompleteEvent.Add([this](int percent) {
            reports.push_back(percent);
            times.push_back(harness.Now());
        });
        e.EndBuild();
        harness.RunFrames(1);
    }
    /// Gives canvas pixel (x, y) the alpha `a`.
    void Cover(int x, int y, uint8_t a = 255) {
        engine::Texture& t = *canvas->CanvasTexture();
        // Texture rows run from the top, canvas rows from the bottom: on a canvas 100 high, y = 10
        // is row 89.
        t.SetPixel32(x, t.height() - 1 - y, {0, 0, 0, a});
    }
    int Measure(Rect r) {
        area->rect = r;
        return area->CalculatePaintPercent();
    }

    testing_support::Harness harness;
    PaintCanvas* canvas = nullptr;
    PaintCanvasTargetArea* area = nullptr;
    std::vector<int> reports;
    std::vector<double> times;
};

TEST_F(TargetAreaTest, MeasuresThePaintedShareOfTheInclusiveRectangle) {
    Make(100, 100);
    EXPECT_EQ(Measure({0, 0, 99, 99}), 0) << "untouched";
    // Every pixel of the rectangle covered, however faintly, and nothing else.
    for (int y = 10; y <= 30; ++y)
        for (int x = 20; x <= 60; ++x) Cover(x, y, 1);
    EXPECT_EQ(Measure({20, 10, 40, 20}), 100) << "ends included: 41 × 21 pixels";
    // 42 × 21 = 882 pixels with 861 painted is 97.6 %, cut to 97.
    EXPECT_EQ(Measure({20, 10, 41, 20}), 97) << "one more column, unpainted";
    EXPECT_EQ(Measure({0, 0, 99, 99}), 8) << "861 of all 10000";

    struct Case {
        const char* what;
        Rect rect;
        int expected;
    };
    // The first case is clipped to 60 × 80 = 4800 pixels, 231 of them painted: 4.8 %. The negative
    // one starts on painted pixels, so swapping its ends would give 100.
    for (const Case& c :
         std::vector<Case>{{"partly outside: only its part on the canvas", {40, 20, 200, 200}, 4},
                           {"wholly outside", {150, 150, 10, 10}, 0},
                           {"a negative size covers nothing", {30, 30, -10, -10}, 0},
                           {"fractional bounds", {19.5f, 9.5f, 41, 21}, 100}})
        EXPECT_EQ(Measure(c.rect), c.expected) << c.what;
}

TEST_F(TargetAreaTest, TheShareIsTruncatedInSinglePrecision) {
    Make(1000, 2);
    // A 1000-pixel row (0, 0, 999, 0) with 899 of them painted: 89.9 % reports 89.
    for (int x = 0; x < 899; ++x) Cover(x, 0);
    EXPECT_EQ(Measure({0, 0, 999, 0}), 89);
    Cover(899, 0);
    // Exactly 90 is needed, as anything just below is cut to 89: 0.9f * 100 rounds to 90 in float
    // but is 89.999998 in double.
    EXPECT_EQ(Measure({0, 0, 999, 0}), 90);
}

TEST_F(TargetAreaTest, AFaintStampCountsAsPainted) {
    Make(20, 20);
    Marrowind::Paint::ColourInEngine& engine = *canvas->paintEngine;
    engine.BrushPaint(5, 5, engine::Color::black(), 1.0f / 255);
    EXPECT_EQ(At(*canvas->CanvasTexture(), 5, 5).a, 1);
    EXPECT_EQ(Measure({5, 5, 0, 0}), 100);
    // Without this wipe the alpha 1 of the first stamp would still count as painted.
    canvas->FillTexture(engine::Color::clear());
    engine.BrushPaint(5, 5, engine::Color::black(), 0.4f / 255);
    EXPECT_EQ(Measure({5, 5, 0, 0}), 0) << "less than one step of 1/255 is stored as nothing";
}

TEST_F(TargetAreaTest, ReportsEveryOneAndAHalfSecondsFromInitAndAtEveryStrokeEnd) {
    Make(10, 10);
    harness.RunFor(2);
    EXPECT_TRUE(reports.empty()) << "nothing before Init";
    const double start = harness.Now();
    area->Init({0, 0, 9, 9});
    Cover(1, 1);
    // Long enough for the reports at 1.5 and 3.0 s, too short for one at 4.5 s.
    harness.RunFor(3.1);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0] - start, 1.5, 0.02);
    EXPECT_NEAR(times[1] - start, 3.0, 0.02);
    EXPECT_EQ(reports[0], 1);

    canvas->PaintEndEvent.Raise();
    EXPECT_EQ(reports.size(), 3u) << "a stroke end reports at once";
    area->StopChecking();
    harness.RunFor(4);
    EXPECT_EQ(reports.size(), 3u) << "no more timed reports";
    canvas->PaintEndEvent.Raise();
    EXPECT_EQ(reports.size(), 4u) << "stroke ends still report after StopChecking";
}

TEST_F(TargetAreaTest, TheDebugOverlayLiesOverTheCanvas) {
    Make(40, 20, true);
    GameObject* overlay = GameObject::Find(PaintCanvasTargetArea::DEBUG_OBJECT_NAME);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), canvas->transform());
    auto* renderer = overlay->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, 1000);
    EXPECT_EQ(renderer->sprite.size(), canvas->SpriteRenderer()->sprite.size());
}

}  // namespace
