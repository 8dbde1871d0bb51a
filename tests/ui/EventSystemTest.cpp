// Pointer events: who receives them (UI over colliders, topmost first) and in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using namespace engine;

namespace {

// Plays taps, drags and raw presses through a small world of UI rects and colliders and compares
// what the components received with an exact expected order. Recorder and ClickOnly append to this
// shared journal, so one list shows both who got an event and when, across objects. It lives at
// namespace scope and outlives each fixture, which is why SetUp clears it and why tests that loop
// over cases clear it again. The fixture's PointerWorld builds the objects and feeds the gestures,
// and the Harness runs the frames in which the event system reacts.
std::vector<std::string> journal;

// Records every pointer event it receives as "object:Event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& d) override {
        // Checked on each drag event: the flag must already be set by the time the first Drag
        // arrives, right after BeginDrag.
        EXPECT_TRUE(d.dragging);
        Note("Drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData& d) override {
        Note("Drop");
        // The event goes to the object under the pointer, so pointerDrag is the way to learn which
        // object was dragged there. The field stays null until a drop arrives.
        droppedFrom = d.pointerDrag.get();
    }
    GameObject* droppedFrom = nullptr;

private:
    void Note(const char* what) { journal.push_back(name() + ":" + what); }
};

// Only clicks, to show that a click alone takes the press.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { journal.push_back(name() + ":Click"); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void Frame() { h.RunFrames(1); }
    using Log = std::vector<std::string>;

    // Declaration order matters: world is built from h, and canvas is read from world, so each
    // must follow the one it uses.
    testing_support::Harness h;
    testing_support::PointerWorld world{h};  // 80 px per unit; world origin at the screen centre
    Canvas* canvas = world.canvas;
};

TEST_F(EventSystemTest, UiCoversCollidersAndCollidersTakeTheRest) {
    // The button and the letter both sit at the screen centre, so the first tap could reach
    // either. The journal has no letter entry, which shows that the UI hit keeps the collider from
    // getting the event too.
    world.Ui("button", {640, 400})->AddComponent<Recorder>();
    world.Collider("letter", {0, 0, 0})->AddComponent<Recorder>();
    world.Collider("other", {3, 0, 0})->AddComponent<Recorder>();
    world.Tap({640, 400});
    // No UI lies here: 240 px / 80 px per unit = 3 units, the x of "other".
    world.Tap({640 + 240, 400});  // 3 units right
    EXPECT_EQ(journal,
              (Log{"button:Down", "button:Up", "button:Click", "other:Down", "other:Up", "other:Click"}));
}

TEST_F(EventSystemTest, TopmostReceiverWins) {
    struct Case {
        const char* what;
        // Changes the default scene for one case, after all three recorders are in place and
        // before the tap. An empty body leaves the default, where the later sibling wins.
        std::function<void(Canvas* canvas, GameObject* first, GameObject* second)> arrange;
        const char* receiver;
    };
    const Case cases[] = {
        {"later sibling over earlier", [](Canvas*, GameObject*, GameObject*) {}, "second"},
        {"moved to the back",
         [](Canvas*, GameObject*, GameObject* s) { s->transform()->SetAsFirstSibling(); }, "first"},
        {"group without blocksRaycasts lets it through",
         [](Canvas*, GameObject*, GameObject* s) { s->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "first"},
        {"not a raycast target",
         [](Canvas*, GameObject*, GameObject* s) { s->GetComponent<Graphic>()->raycastTarget = false; },
         "first"},
        {"higher canvas sort order on top",
         [](Canvas* main, GameObject* f, GameObject*) {
             // Moves "first" to a second canvas. With orders 5 and 1 the popup's canvas is on top,
             // so "first" wins although "second" is the later of the two in the default scene.
             auto* go = GameObject::Create<RectTransform>("Popup");
             go->AddComponent<Canvas>()->sortingOrder = 5;
             go->AddComponent<GraphicRaycaster>();
             f->transform()->SetParent(go->transform());
             main->sortingOrder = 1;
         },
         "first"},
        {"canvas without raycaster is not touched",
         [](Canvas* main, GameObject*, GameObject*) {
             // With the raycaster off, neither UI object can be hit although both remain under the
             // pointer, and the tap falls through to the collider.
             main->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         "letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // The centres are 10 px apart and the tap at x = 645 lands between them, on both rects. It
        // is also 5 px, or 0.0625 units, from the letter's centre, so all three are candidates and
        // only the arrangement decides.
        GameObject* first = world.Ui("first", {640, 400});
        GameObject* second = world.Ui("second", {650, 400});
        GameObject* letter = world.Collider("letter", {0, 0, 0});
        for (GameObject* go : {first, second, letter}) go->AddComponent<Recorder>();
        c.arrange(canvas, first, second);
        world.Tap({645, 400});
        // Fatal on purpose: front() on an empty vector is undefined, so a case in which nobody is
        // hit has to stop here.
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), std::string(c.receiver) + ":Down");
        for (GameObject* go : {first, second, letter}) Object::DestroyImmediate(go);
        // The canvas belongs to the fixture and is reused by the next case, so the two settings
        // that cases change on it are put back. The other changes are made on objects destroyed
        // above or on the popup.
        canvas->sortingOrder = 0;
        canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);
        Frame();
    }
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentThatHandlesThem) {
    GameObject* card = world.Ui("card", {640, 400}, 200);
    card->AddComponent<Recorder>();
    world.Ui("picture", {640, 400}, 50, card->transform());  // catches the touch, handles nothing
    world.Tap({640, 400});
    EXPECT_EQ(journal, (Log{"card:Down", "card:Up", "card:Click"}));
    // The press data keeps the object that was actually hit, while the events went to its parent.
    // Code that needs the exact graphic has to read the raycast result, not the receiver.
    EXPECT_EQ(EventSystem::current()->GetPointerEventData(0)->pointerPressRaycast.gameObject.get()->name(),
              "picture");
}

TEST_F(EventSystemTest, DragStartsAtTheThreshold) {
    struct Case {
        float distance;
        Log expected;
    };
    // The two distances bracket the threshold: 9 px is still a click and 11 px is a drag. A drag
    // also takes away the click, so the second list has no "box:Click".
    const Case cases[] = {
        {9, {"box:Down", "box:Up", "box:Click"}},
        // Released still over itself, so the box is also where the drop lands.
        {11, {"box:Down", "box:BeginDrag", "box:Drag", "box:Up", "box:Drop", "box:EndDrag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        journal.clear();
        GameObject* box = world.Ui("box", {640, 400});
        box->AddComponent<Recorder>();
        // One step covers the whole distance, so exactly one Drag is expected.
        world.Drag({640, 400}, {640 + c.distance, 400}, 1);
        EXPECT_EQ(journal, c.expected);
        Object::DestroyImmediate(box);
    }
}

TEST_F(EventSystemTest, DragFollowsEveryMoveAndDropsOnWhatIsUnderThePointer) {
    GameObject* item = world.Ui("item", {400, 400});
    GameObject* basket = world.Ui("basket", {800, 400});
    item->AddComponent<Recorder>();
    auto* basketRecorder = basket->AddComponent<Recorder>();
    // The dragged item stays put; the pointer arrives over the basket.
    world.Drag({400, 400}, {800, 400}, 4);
    // 400 px in 4 steps gives a move of 100 px each. The first step already passes the threshold,
    // so it brings both BeginDrag and a Drag, and the other three bring one Drag each. On release
    // the order is Up, Drop, EndDrag: the target hears of the drop before the dragged item learns
    // that the gesture is over.
    EXPECT_EQ(journal, (Log{"item:Down", "item:BeginDrag", "item:Drag", "item:Drag", "item:Drag", "item:Drag",
                            "item:Up", "basket:Drop", "item:EndDrag"}));
    EXPECT_EQ(basketRecorder->droppedFrom, item);
}

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedObject) {
    world.Ui("a", {400, 400})->AddComponent<ClickOnly>();
    world.Ui("b", {800, 400})->AddComponent<ClickOnly>();
    world.Press({400, 400});
    world.Release({800, 400});
    // Neither side gets a click: "a" was pressed but not released over, "b" was released over but
    // never pressed.
    EXPECT_TRUE(journal.empty());
    world.Tap({800, 400});
    EXPECT_EQ(journal, Log{"b:Click"});  // a click-only handler still takes the press
}

TEST_F(EventSystemTest, CancelledPointerIsReleasedWithoutClick) {
    world.Ui("box", {640, 400})->AddComponent<Recorder>();
    world.Press({640, 400});
    world.Cancel();
    // Up is still delivered, so a handler that changed its look on Down gets the chance to undo
    // it.
    EXPECT_EQ(journal, (Log{"box:Down", "box:Up"}));
}

TEST_F(EventSystemTest, PhysicsRaycasterHonoursItsEventMaskAndTheCameraMask) {
    world.Collider("letter", {0, 0, 0}, {1, 1}, "Characters")->AddComponent<Recorder>();
    world.Collider("ground", {0, 0, 5})->AddComponent<Recorder>();
    // The letter is on the "Characters" layer, the only one that the event mask lets through now.
    world.physicsRaycaster->eventMask = LayerMask::GetMask("Characters");
    world.Tap({640, 400});
    EXPECT_EQ(journal.front(), "letter:Down");
    journal.clear();
    // An object must pass both masks. The event mask admits only "Characters" and the camera only
    // "Default", so no layer is left and the tap reaches nobody.
    world.camera->cullingMask = LayerMask::GetMask("Default");
    world.Tap({640, 400});
    EXPECT_TRUE(journal.empty());
    // Now the camera mask alone decides. The letter shares the tapped point with the ground but is
    // on a layer the camera does not draw, so the ground receives the press.
    world.physicsRaycaster->eventMask = LayerMask::EVERYTHING;
    world.Tap({640, 400});
    EXPECT_EQ(journal.front(), "ground:Down");
}

TEST_F(EventSystemTest, MouseAndSeveralFingersAreSeparatePointers) {
    world.Ui("left", {300, 400})->AddComponent<Recorder>();
    world.Ui("right", {900, 400})->AddComponent<Recorder>();
    InputFeed::PointerDown(0, {300, 400});  // both in the same frame
    world.Press({900, 400}, InputFeed::MOUSE_ID);
    world.Release({900, 400}, InputFeed::MOUSE_ID);
    world.Release({300, 400});
    // Each pointer keeps its own press: the mouse's release and click on "right" come while the
    // finger still holds "left", and leave that press alone.
    EXPECT_EQ(journal, (Log{"left:Down", "right:Down", "right:Up", "right:Click", "left:Up", "left:Click"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
}

TEST_F(EventSystemTest, ReceiverDestroyedMidGestureIsSkipped) {
    GameObject* box = world.Ui("box", {640, 400});
    box->AddComponent<Recorder>();
    world.Press({640, 400});
    // Destroy is deferred, unlike DestroyImmediate, so a frame has to pass before the release for
    // the box to be really gone.
    Object::Destroy(box);
    Frame();
    world.Release({640, 400});
    // The release finds no living receiver, so neither Up nor Click is added.
    EXPECT_EQ(journal, Log{"box:Down"});
}

TEST_F(EventSystemTest, OnlyTheFirstEnabledEventSystemWorks) {
    auto* second = GameObject::Create("Second")->AddComponent<EventSystem>();
    world.Ui("box", {640, 400})->AddComponent<ClickOnly>();
    world.Tap({640, 400});
    // A single entry: two enabled event systems must not both deliver the same tap.
    EXPECT_EQ(journal, Log{"box:Click"});
    // Switching off the object of the current system hands over to the second one at once, without
    // a frame in between.
    EventSystem::current()->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), second);
    world.Tap({640, 400});
    EXPECT_EQ(journal.size(), 2u);
    second->SetEnabled(false);
    world.Tap({640, 400});
    // Still two entries: with both systems off, the last tap is dropped.
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
