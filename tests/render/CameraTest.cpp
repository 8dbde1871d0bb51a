// Camera projections: screen ↔ world for orthographic and perspective views, rays, the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << a << " vs " << b;
    EXPECT_NEAR(a.y, b.y, eps) << a << " vs " << b;
    EXPECT_NEAR(a.z, b.z, eps) << a << " vs " << b;
}

class CameraTest : public ::testing::Test {
protected:
    // The expected pixel values below are worked out for this size, whose aspect is 1.6.
    void SetUp() override { Screen::SetResolution(1280, 800); }
    // By default the camera stands 10 units behind the world origin, so a point at z = 0 has a
    // depth of 10. Anything not set here keeps the component's own defaults.
    Camera* MakeCamera(bool ortho, Vector3 position = {0, 0, -10}) {
        auto* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
    Engine engine;
};

TEST_F(CameraTest, OrthographicMapsTheViewBoxOntoTheScreen) {
    Camera* cam = MakeCamera(true);
    cam->orthographicSize = 5;  // 10 units tall, 16 wide at 1280×800
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {640, 400, 10});
    ExpectNear(cam->WorldToScreenPoint({-8, -5, 0}), {0, 0, 10});
    // The third screen value is the distance from the camera: z = 2 seen from z = -10 gives 12. It
    // does not move the pixel in an orthographic view.
    ExpectNear(cam->WorldToScreenPoint({8, 5, 2}), {1280, 800, 12});
    ExpectNear(cam->ScreenToWorldPoint({1280, 0, 10}), {8, -5, 0});
}

TEST_F(CameraTest, PerspectiveScalesWithDistance) {
    Camera* cam = MakeCamera(false);
    cam->fieldOfView = 90;  // half height = distance
    ExpectNear(cam->WorldToScreenPoint({0, 10, 0}), {640, 800, 10});
    // At distance 20 the half height is 20, so y = 10 lies halfway from the centre at 400 to the
    // top at 800.
    ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {640, 600, 20});
    // At distance 5 the half height is 5 and the half width 5 × 1.6 = 8, which puts the right edge
    // at x = 8 and the depth at z = -10 + 5.
    ExpectNear(cam->ScreenToWorldPoint({1280, 400, 5}), {8, 0, -5});
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForTurnedAndMovedCameras) {
    struct Case {
        bool ortho;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {true, {0, 0, -10}, {0, 0, 0}},
        {true, {3, -2, -10}, {0, 0, 30}},
        {false, {0, 0, -10}, {0, 0, 0}},
        {false, {1, 2, -7}, {10, -20, 5}},
    };
    const Vector3 screens[] = {{0, 0, 1}, {640, 400, 10}, {1280, 800, 3}, {100.5f, 700.25f, 42}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.ortho, c.position);
        cam->transform()->SetEulerAngles(c.euler);
        for (Vector3 s : screens) {
            SCOPED_TRACE(testing::Message()
                         << "ortho=" << c.ortho << " euler=" << c.euler << " screen=" << s);
            Vector3 world = cam->ScreenToWorldPoint(s);
            // The tolerance is wider because rounding from two conversions adds up at values as
            // large as 1280.
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
        }
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera(ortho);
        cam->transform()->SetEulerAngles({0, 15, 0});
        Vector2 screen{200, 650};
        Ray ray = cam->ScreenPointToRay(screen);
        ExpectNear(cam->WorldToScreenPoint(ray.origin), {screen.x, screen.y, cam->nearClipPlane});
        // Only x and y are compared for the far point. A perspective ray off the centre runs at an
        // angle to the view axis, so 50 units along it is not 50 units of depth.
        Vector3 far = cam->WorldToScreenPoint(ray.GetPoint(50));
        EXPECT_NEAR(far.x, screen.x, 1e-2f);
        EXPECT_NEAR(far.y, screen.y, 1e-2f);
        EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportRectLimitsThePixelRect) {
    Camera* cam = MakeCamera(true);
    cam->rect = {0.5f, 0, 0.5f, 0.5f};
    // The rect is in fractions of the screen: half of 1280 and half of 800 give 640 × 400 starting
    // at x = 640. Its centre is 640 + 320 = 960 across and 200 up, where the world origin lands
    // below.
    EXPECT_EQ(cam->pixelRect(), (Rect{640, 0, 640, 400}));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.6f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {960, 200, 10});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // Created first and left untagged, so it shows that age alone does not make a camera the main
    // one.
    Camera* untagged = MakeCamera(true);
    Camera* first = MakeCamera(true);
    Camera* second = MakeCamera(true);
    first->gameObject()->SetTag("MainCamera");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object drops the camera just as disabling the component did, which leaves
    // only the untagged one listed.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

TEST_F(CameraTest, ScreenSizeIsPerEngineAndRefusesEmptySizes) {
    // One zero side refuses the whole call, so the earlier size stays.
    Screen::SetResolution(0, 600);
    EXPECT_EQ(Screen::width(), 1280);
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::height(), 600);
    {
        // A second engine starts with the default size, and once it goes out of scope the first
        // engine's 800 is seen again.
        Engine other;
        EXPECT_EQ(Screen::width(), Screen::DEFAULT_WIDTH);
    }
    EXPECT_EQ(Screen::width(), 800);
}

}  // namespace
