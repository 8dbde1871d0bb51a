// Finding objects by name pattern, in hierarchy order, and where a tap on them lands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/ObjectLocator.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using headless::ObjectLocator;
using headless::ScreenLocation;
using Status = ScreenLocation::Status;

namespace {

// One row of the pattern table: a pattern, a candidate name and the verdict expected from Matches.
struct MatchCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class ObjectLocatorMatchTest : public ::testing::TestWithParam<MatchCase> {};

// The streamed pattern and name identify the failing row, since the rows share this one body.
TEST_P(ObjectLocatorMatchTest, StarMatchesAnyRunAndEverythingElseItself) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(ObjectLocator::Matches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

// A pattern has to cover the whole name and case counts: "Play" rejects both "Player" and "play".
// A star may stand for nothing, so "a*b" accepts "ab", but the text after the last star must end
// the name, so "a*b" rejects "axxbc". The question mark is an ordinary character. The last row
// offers many ways to split twenty a's among the stars before the missing b makes the answer
// false.
INSTANTIATE_TEST_SUITE_P(
    Patterns, ObjectLocatorMatchTest,
    ::testing::Values(MatchCase{"Play", "Play", true}, MatchCase{"Play", "Player", false},
                      MatchCase{"Play", "play", false}, MatchCase{"Play*", "Player", true},
                      MatchCase{"Play*", "Play", true}, MatchCase{"*", "", true}, MatchCase{"*", "x y", true},
                      MatchCase{"", "", true}, MatchCase{"", "a", false},
                      MatchCase{"*ball", "Football", true}, MatchCase{"*ball", "balloon", false},
                      MatchCase{"*ball*", "balloon", true}, MatchCase{"a*b", "ab", true},
                      MatchCase{"a*b", "axxb", true}, MatchCase{"a*b", "axxbc", false},
                      MatchCase{"a*b*c", "abxbc", true}, MatchCase{"a**b", "ab", true},
                      MatchCase{"B?ll", "Ball", false}, MatchCase{"B?ll", "B?ll", true},
                      MatchCase{"Letter_*_done", "Letter_b_done", true},
                      MatchCase{"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaa", false}));

class ObjectLocatorTest : public ::testing::Test {
protected:
    // Expected pixels below assume this size, whose centre is (640, 400). It is set before each
    // test because one test switches to a wider screen.
    void SetUp() override { engine::Screen::SetResolution(1280, 800); }

    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (auto* go : objects) out.push_back(go->name());
        return out;
    }
    /// An orthographic camera at (x, y, -10): 80 px per unit on 1280×800, (x, y) at the centre.
    static Camera* OrthoCamera(float x = 0, float y = 0, int mask = engine::LayerMask::EVERYTHING,
                               float depth = 0) {
        auto* go = GameObject::Create("Camera");
        // At z = -10 the camera has objects at z = 0 in front of it, while one at z = -20 lies
        // behind.
        go->transform()->SetPosition({x, y, -10});
        auto* cam = go->AddComponent<Camera>();
        // At 80 px per unit, 800 px show 10 units of height and 1280 px show 16 of width, so a
        // point more than 8 units left or right of the camera is off screen.
        cam->orthographic = true;
        cam->cullingMask = mask;
        cam->depth = depth;
        return cam;
    }
    static GameObject* Box(const char* name, Vector3 at, Vector2 offset = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // The offset moves the collider's centre away from the object's position, which lets a
        // test tell which of the two was projected.
        go->AddComponent<engine::BoxCollider2D>()->offset = offset;
        return go;
    }

    // GoogleTest builds a new fixture for each test, so the engine is constructed before SetUp and
    // no objects are carried over from the previous test's fixture.
    engine::Engine engine;
};

// The expected order is depth first: a parent, then its children with their own subtrees, then the
// next sibling. Inactive objects are left out together with everything below them.
TEST_F(ObjectLocatorTest, MatchesComeInHierarchyOrderOverScenesInLoadOrder) {
    auto* kept = GameObject::Create("Item_kept");  // created first, but its scene comes last
    engine.DontDestroyOnLoad(kept);
    auto* a = GameObject::Create("Item_a");
    auto* a1 = GameObject::Create("Item_a1", a->transform());
    GameObject::Create("Item_a1x", a1->transform());
    GameObject::Create("Item_a2", a->transform());
    auto* hidden = GameObject::Create("Item_hidden", a->transform());
    GameObject::Create("Item_under_hidden", hidden->transform());
    // The child keeps its own active flag, yet it must not be found either, because its parent is
    // now inactive.
    hidden->SetActive(false);
    GameObject::Create("Other");
    GameObject::Create("Item_b");
    engine::SceneManager::RegisterScene("LocatorSecond",
                                        {.build = [] { GameObject::Create("Item_second"); }});
    // Additive loading keeps the objects made so far. No frame runs before the search, so the
    // build callback has to have run by the time this call returns.
    engine::SceneManager::LoadScene("LocatorSecond", engine::LoadSceneMode::Additive);
    // Removing the registration does not unload the scene: Item_second is still found below.
    engine::SceneManager::UnregisterScene("LocatorSecond");

    EXPECT_EQ(Names(ObjectLocator::FindAll("Item_*")),
              (std::vector<std::string>{"Item_a", "Item_a1", "Item_a1x", "Item_a2", "Item_b", "Item_second",
                                        "Item_kept"}));
    // The question mark is matched literally, and no name contains one.
    EXPECT_EQ(ObjectLocator::Find("Item_a?*"), nullptr);
    EXPECT_EQ(ObjectLocator::Find("*2"), ObjectLocator::FindAll("Item_a2").front());
    EXPECT_EQ(ObjectLocator::Find("Item_hidden"), nullptr);

    // Both names that fit the pattern drop out: Item_a1 itself and Item_a1x, which is active but
    // sits under it.
    a1->SetActive(false);
    EXPECT_EQ(ObjectLocator::Find("Item_a1*"), nullptr);
    // Destroying the parent removes its whole subtree at once, without a frame in between, so the
    // next search must not meet any of it.
    GameObject::DestroyImmediate(a);
    EXPECT_EQ(Names(ObjectLocator::FindAll("Item_*")),
              (std::vector<std::string>{"Item_b", "Item_second", "Item_kept"}));
}

TEST_F(ObjectLocatorTest, UiElementsAreFoundAtTheirRectangleCentreThroughTheCanvasScale) {
    auto* canvasGo = GameObject::Create<engine::RectTransform>("Canvas");
    canvasGo->AddComponent<engine::Canvas>()->scaleFactor = 2;  // canvas units are 2 px
    auto* go = GameObject::Create<engine::RectTransform>("Corner", canvasGo->transform());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    // With both anchors on the same corner, the size delta is the element's full size and the
    // anchored position is measured from that corner.
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({100, 50});
    rt->SetAnchoredPosition({-10, -10});

    // No frame has run: the locator lays the canvas out itself. The element's top-right corner
    // is 10 units (20 px) in from the screen's top-right; it is 200×100 px.
    ScreenLocation loc = ObjectLocator::Locate(*go);
    EXPECT_EQ(loc.status, Status::OnScreen);
    EXPECT_EQ(loc.source, "rect");
    // The canvas is 640×400 units. The pivot sits at (630, 390), the centre half the size further
    // in at (580, 365), and the scale of 2 gives (1160, 730).
    EXPECT_NEAR(loc.point.x, 1160, 0.01);
    EXPECT_NEAR(loc.point.y, 730, 0.01);

    // The pivot moves to x = 840 units and the centre to 790, which is 1580 px on a screen 1280 px
    // wide.
    rt->SetAnchoredPosition({200, -10});  // now its centre is past the right edge
    EXPECT_EQ(ObjectLocator::Locate(*go).status, Status::OffScreen);
}

// The source tells which shape supplied the point: a collider is preferred to a sprite, a
// descendant's collider serves an object without its own, and the bare position is the last
// resort.
TEST_F(ObjectLocatorTest, WorldShapesAreProjectedAtTheirCentre) {
    OrthoCamera();
    engine::SpriteRef square;  // 1×1 unit at 100 px per unit, its pivot at the bottom-left
    square.texture = std::make_shared<engine::Texture>(100, 100);
    square.pivot = {0, 0};

    struct Case {
        const char* what;
        GameObject* object;
        const char* source;
        Vector2 expected;
    };
    auto* sprite = GameObject::Create("Sprite");
    // The sprite's centre is (-1.5, 1.5), half a unit from the pivot both ways, hence 120 px left
    // of and above the screen centre.
    sprite->transform()->SetPosition({-2, 1, 0});
    auto* sr = sprite->AddComponent<engine::SpriteRenderer>();
    sr->sprite = square;  // the picture spans (−2, 1)..(−1, 2)

    // The collider's centre is (1, 2), which projects to (720, 560). The sprite's centre would
    // have given (760, 520).
    auto* both = Box("Both", {1, 1, 0}, {0, 1});  // the collider wins over the sprite
    both->AddComponent<engine::SpriteRenderer>()->sprite = square;

    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({4, 0, 0});
    auto* child = Box("Child", {4, -3, 0});
    // Reparenting keeps the world position: the child stays at (4, -3), which is (960, 160) in
    // pixels, instead of shifting by the parent's 4 units.
    child->transform()->SetParent(parent->transform());

    auto* bare = GameObject::Create("Bare");
    bare->transform()->SetPosition({-1, -1, 0});

    const Case cases[] = {
        {"collider with an offset", Box("Box", {3, -2, 0}, {0.5f, 0}), "collider", {920, 240}},
        {"sprite bounds, not the pivot", sprite, "sprite", {640 - 120, 400 + 120}},
        {"collider before sprite", both, "collider", {720, 560}},
        {"a descendant's collider", parent, "collider", {960, 160}},
        {"no shape: the position", bare, "position", {560, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenLocation loc = ObjectLocator::Locate(*c.object);
        EXPECT_EQ(loc.status, Status::OnScreen);
        EXPECT_EQ(loc.source, c.source);
        EXPECT_NEAR(loc.point.x, c.expected.x, 0.01);
        EXPECT_NEAR(loc.point.y, c.expected.y, 0.01);
    }
}

TEST_F(ObjectLocatorTest, TheHighestCameraThatSeesTheLayerAndHasThePointInViewProjects) {
    const int characters = engine::LayerMask::NameToLayer("Characters");
    Camera* world = OrthoCamera(0, 0, engine::LayerMask::EVERYTHING, 0);
    // The higher depth puts this camera ahead of the world camera, but just for objects on its
    // layer.
    Camera* stage = OrthoCamera(100, 0, 1 << characters, 5);  // looks at x = 100, characters only

    auto* onStage = Box("OnStage", {101, 0, 0});
    onStage->SetLayer(characters);
    auto* nearWorld = Box("NearWorld", {3, 0, 0});
    nearWorld->SetLayer(characters);          // the stage camera sees its layer, but not where it is
    auto* plain = Box("Plain", {101, 0, 0});  // Default layer: the stage camera never draws it

    ScreenLocation a = ObjectLocator::Locate(*onStage);
    EXPECT_EQ(a.camera, stage);
    // One unit right of the stage camera's centre is 640 + 80. The world camera would have put it
    // far off screen.
    EXPECT_NEAR(a.point.x, 720, 0.01);

    ScreenLocation b = ObjectLocator::Locate(*nearWorld);
    EXPECT_EQ(b.status, Status::OnScreen);
    EXPECT_EQ(b.camera, world);
    // The stage camera comes first but has x = 3 far outside its view, so the choice falls to the
    // world camera: 640 + 3 × 80.
    EXPECT_NEAR(b.point.x, 880, 0.01);

    // The world camera sees the layer but not the place, so the result is OffScreen with a camera
    // and a point, not Unseen.
    ScreenLocation c = ObjectLocator::Locate(*plain);
    EXPECT_EQ(c.camera, world);
    EXPECT_EQ(c.status, Status::OffScreen);  // at x = 640 + 101 × 80 for the world camera
    EXPECT_NEAR(c.point.x, 640 + 101 * 80, 0.1);

    // Cameras are listed highest depth first, and being in view plays no part here. Layer 0 is
    // missing from the stage camera's mask, so the next list has one entry.
    EXPECT_EQ(ObjectLocator::CamerasSeeing(characters), (std::vector<Camera*>{stage, world}));
    EXPECT_EQ(ObjectLocator::CamerasSeeing(0), (std::vector<Camera*>{world}));
}

TEST_F(ObjectLocatorTest, OffScreenAndUnseenObjects) {
    // The mask has every bit set but that of the Water layer.
    OrthoCamera(0, 0, ~(1 << engine::LayerMask::NameToLayer("Water")));
    auto* far = Box("Far", {20, 0, 0});
    // Its x and y are at the centre of the view, so the depth alone makes it off screen.
    auto* behind = Box("Behind", {0, 0, -20});
    auto* water = Box("Water", {0, 0, 0});
    water->SetLayer(engine::LayerMask::NameToLayer("Water"));

    ScreenLocation f = ObjectLocator::Locate(*far);
    EXPECT_EQ(f.status, Status::OffScreen);
    EXPECT_NEAR(f.point.x, 640 + 1600, 0.1);
    EXPECT_EQ(ObjectLocator::Locate(*behind).status, Status::OffScreen);
    // Unseen means that no camera's mask includes the layer, even though the box sits in the
    // middle of the view.
    EXPECT_EQ(ObjectLocator::Locate(*water).status, Status::Unseen);

    // The height is unchanged, so a unit is still 80 px. The centre moves to x = 2000 and the box
    // to 3600, inside the 4000 px.
    engine::Screen::SetResolution(4000, 800);  // a wider screen: the same camera now shows it
    EXPECT_EQ(ObjectLocator::Locate(*far).status, Status::OnScreen);
}

}  // namespace
