// RectTransform layout inside an overlay canvas, the canvas scaler, and screen-point tests.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/Recorders.h"

using namespace engine;

namespace {

// Places rects under an overlay canvas on a 1280 x 800 screen and checks where their corners land
// in screen pixels. Child sets all five layout values of a new rect and ExpectCorners compares two
// opposite corners, which is how most tests state their result. Some go on to change the scale,
// screen, position or rotation and check again. A canvas takes in a new scale or screen size only
// when its layout is updated, directly or by an engine tick, so those steps come before the
// corners are read.
class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the canvas is created, since the expected numbers in the tests start from
        // this size.
        Screen::SetResolution(1280, 800);
        auto* go = GameObject::Create<RectTransform>("Canvas");
        canvas = go->AddComponent<Canvas>();
    }
    RectTransform* Child(Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                         Vector2 position) {
        auto* rt =
            static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent)->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        // The size is added to the distance between the anchors: it is the full size when they
        // coincide, and a difference, often negative, when they are apart.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    static void ExpectCorners(const RectTransform* rt, Vector2 bottomLeft, Vector2 topRight) {
        // Corner 0 is the bottom left and corner 2 the top right. For a rect that is not rotated
        // these two fix the other two as well.
        auto c = rt->GetWorldCorners();
        EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f);
        EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f);
        EXPECT_NEAR(c[2].x, topRight.x, 1e-3f);
        EXPECT_NEAR(c[2].y, topRight.y, 1e-3f);
    }
    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, CornersFollowAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, size, position;
        Vector2 bottomLeft, topRight;
    };
    // The pivot sits at the anchor plus the position, and the rect extends from there. For
    // "top-right corner" that is (1280 - 10, 800 - 20) = (1270, 780), and 100 x 50 to the left and
    // down gives (1170, 730). For "stretched with margins" the size is (1280 - 20, 800 - 40) =
    // 1260 x 760, centred, which leaves 10 at the sides and 20 above and below.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 375}, {690, 425}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {1170, 730}, {1270, 780}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {1270, 780}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 5}, {0, 5}, {1280, 105}},
        {"pivot top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {0, 0}, {640, 350}, {740, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = Child(canvas->transform(), c.anchorMin, c.anchorMax, c.pivot, c.size, c.position);
        ExpectCorners(rt, c.bottomLeft, c.topRight);
        EXPECT_EQ(rt->anchoredPosition(), c.position);
    }
}

TEST_F(RectTransformTest, NestedRectsAndScaleFactorMapToScreenPixels) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    // Applies the new factor now, as no tick runs in this test.
    canvas->UpdateLayout();
    RectTransform* panel = Child(canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20});
    // Canvas units times 2: the position (10, 20) becomes (20, 40), and the size 200 x 100 becomes
    // 400 x 200.
    ExpectCorners(panel, {20, 40}, {420, 240});
    RectTransform* inner = Child(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    // rect() is in the object's own units, before scaling, and measured from the pivot. 200 - 20 =
    // 180 and 100 - 20 = 80, with the pivot in the middle, so it starts at (-90, -40).
    EXPECT_EQ(inner->rect(), (Rect{-90, -40, 180, 80}));
    ExpectCorners(inner, {40, 60}, {400, 220});
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoringWhenTheScreenChanges) {
    RectTransform* corner = Child(canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10});
    RectTransform* stretched = Child(canvas->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0});
    Screen::SetResolution(1024, 768);
    engine.Tick(1.0f / 60);  // the canvas follows the screen in its Update
    // The corner is now at 1024 - 10 = 1014 and 768 - 10 = 758, so the rect has moved with it. The
    // strip below has become narrower instead, because its anchors span the width.
    ExpectCorners(corner, {914, 708}, {1014, 758});
    ExpectCorners(stretched, {0, 0}, {1024, 40});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, MovesThroughTheTransformShowInTheAnchoredPosition) {
    RectTransform* rt = Child(canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20});
    rt->SetPosition({300, 200, 0});  // as a tween would
    // The anchor is the canvas's bottom-left corner and the scale is 1, so the anchored position
    // equals the world position.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{300, 200}));
    rt->SetSizeDelta({10, 10});  // resizing keeps the pivot where it is
    ExpectCorners(rt, {300, 200}, {310, 210});
}

TEST_F(RectTransformTest, OffsetsMoveEdgesIndependently) {
    RectTransform* rt = Child(canvas->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Each offset is measured from its own anchor: the minimum from (0, 0), the maximum from
    // (1280, 800), giving (1250, 760). Setting the second must not shift the edges set by the
    // first.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectCorners(rt, {10, 20}, {1250, 760});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, ScreenPointTestsFollowRotation) {
    RectTransform* rt =
        Child(canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 50}, {0, 0});
    // The rect covers x 540 to 740 and y 375 to 425. After the quarter turn it covers 615 to 665
    // and 300 to 500, which puts this point outside and (650, 490) inside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {730, 410}));
    rt->SetLocalEulerAngles({0, 0, 90});  // now 50 wide and 200 tall
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {730, 410}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {650, 490}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {640, 490}, local));
    // The point is 90 px above the centre. The turn makes the rect's own x axis point up the
    // screen, so the distance shows in x and y is 0.
    EXPECT_NEAR(local.x, 90, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    rt->SetLocalEulerAngles({0, 90, 0});  // edge-on: nothing can touch it
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640, 400}));
    // A null rect is accepted and simply contains nothing.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {640, 400}));
}

TEST_F(RectTransformTest, CanvasScalerFactorForTheRealScreen) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float factor;
    };
    // The screen is 1280 / 1024 = 1.25 times the reference in width and 800 / 768, about 1.042, in
    // height. Match 0 takes the width and 1 the height; 0.5 gives the geometric mean, about 1.141,
    // not the average. Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.25f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 800.0f / 768},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f * 800.0f / 768)},
        {CanvasScaler::ScreenMatchMode::Expand, 0, 800.0f / 768},
        {CanvasScaler::ScreenMatchMode::Shrink, 0, 1.25f},
    };
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1024, 768};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " match " << c.match);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor({1280, 800}), c.factor, 1e-5f);
        // Runs the same factor through the canvas, which must store it and resize itself to match.
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor, c.factor, 1e-5f);
        Rect r = static_cast<RectTransform*>(canvas->transform())->rect();
        // Canvas size times factor must give the real screen again. With 1.25 the canvas is 1024 x
        // 640 units, so only the width equals the reference.
        EXPECT_NEAR(r.width * c.factor, 1280, 1e-2f);
        EXPECT_NEAR(r.height * c.factor, 800, 1e-2f);
    }
}

TEST_F(RectTransformTest, CanvasWithoutRectTransformWarnsAndIsSkipped) {
    testing_support::LogRecorder log;
    auto* plain = GameObject::Create("Plain")->AddComponent<Canvas>();
    // There is no rect to lay out, so this call and the one below must cope with null and not add
    // further warnings.
    plain->UpdateLayout();
    EXPECT_EQ(plain->rectTransform(), nullptr);
    const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);  // once, however often it is asked
    EXPECT_EQ(warnings[0].rfind("[Canvas] ", 0), 0u);
}

}  // namespace
