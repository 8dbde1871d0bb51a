/*
 * Turns each frame's touches and mouse state into pointer events on game objects. A stage hook
 * runs Process on the current event system, which raycasts for each pointer and then goes through
 * press, drag and release in that order. The data kept per pointer id carries the press, the drag
 * receiver and the click count from frame to frame.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace engine {

namespace {
// Runs the working event system at the Pointer stage; lives as long as its engine.
struct EventSystemDriver {
    explicit EventSystemDriver(Engine& engine) {
        // The event system is looked up on each run, so the hook holds no pointer to one that has
        // been disabled.
        engine.AddStageHook(FrameStage::Pointer, [](float) {
            if (EventSystem* es = EventSystem::current()) es->Process();
        });
    }
};

constexpr float DOUBLE_CLICK_SECONDS = 0.3f;
}  // namespace

void EventSystem::OnEnable() {
    // Asking for the service sets up the driver, and with it the stage hook, for this engine.
    Engine::Current().Service<EventSystemDriver>();
    ComponentRegistry<EventSystem>::Of().Add(this);
}

void EventSystem::OnDisable() {
    ComponentRegistry<EventSystem>::Of().Remove(this);
}

// The first active one in the registry does the work; any others stay idle.
EventSystem* EventSystem::current() {
    for (EventSystem* es : ComponentRegistry<EventSystem>::Of().items())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

// Appends hits from front to back, as ProcessPointer takes the first as the target. UI comes
// before physics, with canvases walked in reverse draw order so the topmost is asked first.
void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        for (GraphicRaycaster* gr : (*it)->gameObject()->GetComponents<GraphicRaycaster>())
            if (gr->enabled()) gr->Raycast(screenPoint, results);

    // This is a copy, so filtering and sorting leave the registry as it was.
    auto raycasters = ComponentRegistry<PhysicsRaycaster>::Of().items();
    std::erase_if(raycasters,
                  [](PhysicsRaycaster* r) { return !r->isActiveAndEnabled() || !r->eventCamera(); });
    std::stable_sort(raycasters.begin(), raycasters.end(), [](PhysicsRaycaster* a, PhysicsRaycaster* b) {
        return a->eventCamera()->depth > b->eventCamera()->depth;
    });
    for (PhysicsRaycaster* r : raycasters) r->Raycast(screenPoint, results);
}

// Only UI hits count: an object found by a PhysicsRaycaster gives false. The answer comes from the
// last time this pointer was processed.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pointerCurrentRaycast.isValid()) return false;
    return dynamic_cast<GraphicRaycaster*>(it->second.pointerCurrentRaycast.module.get()) != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    InputState& input = InputState::Of();
    // Copy: handlers may read input, which never changes the frame's state, but stay safe.
    std::vector<Touch> touches = input.touches();
    for (const Touch& t : touches) {
        bool pressed = t.phase == TouchPhase::Began;
        bool canceled = t.phase == TouchPhase::Canceled;
        bool released = canceled || t.phase == TouchPhase::Ended;
        ProcessPointer(t.fingerId, t.position, pressed, released, canceled);
    }
    MouseState mouse = input.mouse();
    // A mouse with no button activity is not processed, so hovering alone neither raycasts nor
    // sends events.
    if (mouse.pressedThisFrame || mouse.held || mouse.releasedThisFrame)
        ProcessPointer(InputState::MOUSE_ID, mouse.position, mouse.pressedThisFrame, mouse.releasedThisFrame,
                       false);
}

void EventSystem::ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool canceled) {
    // Entries stay after the release, because the next press needs lastPress, clickTime and
    // clickCount to recognise a double click.
    auto [it, fresh] = pointers_.try_emplace(id);
    PointerEventData& d = it->second;
    // Starting from the new position makes the delta zero, instead of a jump from where the
    // pointer was last seen.
    if (fresh || pressed) d.position = position;
    d.pointerId = id;
    d.delta = position - d.position;
    d.position = position;

    std::vector<RaycastResult> hits;
    RaycastAll(position, hits);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // Press and release can both be set in one frame; this order still gives down, then up and
    // click.
    if (pressed) Press(d);
    Drag(d);
    if (released) Release(d, canceled);
}

void EventSystem::Press(PointerEventData& d) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Set before the drag receiver is told of a potential drag, so its handler can turn the
    // threshold off and have the drag begin in this same frame.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    // An object that only handles clicks still takes the press, so it can be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    // Unscaled time keeps double clicks independent of the game's time scale.
    float now = Engine::Current().unscaledTime();
    // Each press is timed against the one before: presses on one object at 1.0, 1.2 and 1.6
    // seconds count 1, 2, 1.
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < DOUBLE_CLICK_SECONDS)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // The drag receiver may be a different object from the one that took the press, such as a
    // scrolling parent around a button.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(dragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag.
        if (d.useDragThreshold && (d.position - d.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        // A drag that has begun rules out the click, even if the pointer returns to the pressed
        // object.
        d.eligibleForClick = false;
    }
    // A drag taken by another object (a scrolling parent) releases the press.
    if (GameObject* press = d.pointerPress.get(); press && press != d.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
        // Clearing the press keeps Release from sending a second OnPointerUp.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // The receiver is read again because the handlers called above may have changed it.
    if (d.IsPointerMoving())
        if (GameObject* target = d.pointerDrag.get())
            ExecuteEvents::Execute<IDragHandler>(target, d, &IDragHandler::OnDrag);
}

// Finishes the gesture in a fixed order: up, then click or drop, then end of drag. A cancelled
// pointer gets no click or drop, but its up and end-drag events are still sent so handlers can
// reset.
void EventSystem::Release(PointerEventData& d, bool canceled) {
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);

    GameObject* over = d.pointerCurrentRaycast.gameObject.get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read after OnPointerUp, whose handler may have changed the press.
    GameObject* press = d.pointerPress.get();
    // The click needs the object under the pointer to resolve to the same handler that took the
    // press, so releasing elsewhere does not click.
    if (!canceled && press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, d, &IPointerClickHandler::OnPointerClick);
    else if (!canceled && d.pointerDrag.get() && d.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, d, &IDropHandler::OnDrop);

    d.eligibleForClick = false;
    // Remembered for the double-click test in Press; a release without a press keeps the earlier
    // object.
    if (press) d.lastPress = press;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
    d.pointerDrag = nullptr;
    d.dragging = false;
}

}  // namespace engine
