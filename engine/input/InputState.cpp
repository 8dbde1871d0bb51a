/*
 * Turns queued events into touch, mouse and key state, one frame at a time. The feeding calls only
 * append to pending_ through Queue; the work happens when a reader calls Sync. Sync steps frame_
 * up to the engine's counter, clears one-frame facts with AdvanceFrame and passes each due event
 * to Apply. An event that Apply can't take yet moves to the next frame, along with later ones for
 * the same pointer or key.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
bool Has(const std::vector<KeyCode>& keys, KeyCode k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}
}  // namespace

// Starting at the engine's current count keeps the first Sync from stepping through frames before
// this object existed.
InputState::InputState(Engine& engine) : engine_(engine), frame_(engine.frameCount()) {}

InputState& InputState::Of() {
    return Engine::Current().Service<InputState>();
}

void InputState::Queue(Kind kind, int id, Vector2 position, KeyCode key) {
    pending_.push_back({kind, id, position, key, engine_.frameCount() + 1});
}

void InputState::PointerDown(int id, Vector2 position) {
    Queue(Kind::Down, id, position, KeyCode::None);
}
void InputState::PointerMove(int id, Vector2 position) {
    Queue(Kind::Move, id, position, KeyCode::None);
}
void InputState::PointerUp(int id, Vector2 position) {
    Queue(Kind::Up, id, position, KeyCode::None);
}
void InputState::PointerUp(int id) {
    // The empty position is never used: Apply reads one only for Down, Move and Up.
    Queue(Kind::UpInPlace, id, {}, KeyCode::None);
}
void InputState::PointerCancel(int id) {
    Queue(Kind::Cancel, id, {}, KeyCode::None);
}
void InputState::KeyDown(KeyCode key) {
    Queue(Kind::KeyDown, 0, {}, key);
}
void InputState::KeyUp(KeyCode key) {
    Queue(Kind::KeyUp, 0, {}, key);
}

// A later Sync changes the list behind this reference, so copy it to keep one frame's touches.
const std::vector<Touch>& InputState::touches() {
    Sync();
    return touches_;
}

const MouseState& InputState::mouse() {
    Sync();
    return mouse_;
}

bool InputState::KeyHeld(KeyCode key) {
    Sync();
    return Has(keysHeld_, key);
}

bool InputState::KeyPressedThisFrame(KeyCode key) {
    Sync();
    return Has(keysDown_, key);
}

bool InputState::KeyReleasedThisFrame(KeyCode key) {
    Sync();
    return Has(keysUp_, key);
}

bool InputState::AnyKeyPressedThisFrame() {
    Sync();
    // New touches count here even when simulateMouseWithTouches is off.
    return !keysDown_.empty() || mouse_.pressedThisFrame ||
           std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

// After several frames without a reader, events are still replayed in their own frames, but only
// the running frame's one-frame facts survive: a key pressed in frame 6 and first read in frame 8
// is held, not pressed.
void InputState::Sync() {
    const int now = engine_.frameCount();
    if (now == frame_ && (pending_.empty() || pending_.front().frame > now)) return;
    // Replays every frame that has events, in order, then idles up to the running frame. One idle
    // step is the same as many: after it nothing is beginning, ending or moving any more.
    while (!pending_.empty() && pending_.front().frame <= now) {
        const int target = pending_.front().frame;
        if (target > frame_ + 1) AdvanceFrame();
        if (target > frame_) AdvanceFrame();
        frame_ = std::max(frame_, target);
        std::vector<Pending> batch, rest;
        for (auto& e : pending_) (e.frame <= target ? batch : rest).push_back(e);
        std::vector<int> deferredPointers;
        std::vector<KeyCode> deferredKeys;
        std::vector<Pending> deferred;
        for (auto& e : batch) {
            // Key events all carry id 0, which is also a valid finger id, so keys and pointers are
            // held back in separate lists.
            bool isKey = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
            bool blocked = isKey ? Has(deferredKeys, e.key)
                                 : std::find(deferredPointers.begin(), deferredPointers.end(), e.id) !=
                                       deferredPointers.end();
            // Once an event has to wait, later ones for the same key or pointer skip Apply and
            // wait too, which keeps their order. For a finger, Down, Up, Down all fed for frame 11
            // run as Down in 11, Up in 12 and Down in 13.
            if (blocked || !Apply(e)) {
                if (isKey)
                    deferredKeys.push_back(e.key);
                else
                    deferredPointers.push_back(e.id);
                Pending next = e;
                next.frame = target + 1;
                deferred.push_back(next);
            }
        }
        pending_ = std::move(deferred);
        // Held-back events go in first and the sort is stable, so a release moved from frame 11 to
        // 12 still runs before events fed for 12.
        pending_.insert(pending_.end(), rest.begin(), rest.end());
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const Pending& a, const Pending& b) { return a.frame < b.frame; });
    }
    if (frame_ < now) {
        AdvanceFrame();
        frame_ = now;
    }
}

void InputState::AdvanceFrame() {
    // Finished touches must go before the phases are reset, or they would turn Stationary and stay
    // listed.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouse_.delta = {};
    mouse_.pressedThisFrame = mouse_.releasedThisFrame = false;
    keysDown_.clear();
    keysUp_.clear();
}

Touch* InputState::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool InputState::Apply(const Pending& e) {
    switch (e.kind) {
        case Kind::KeyDown:
            // A repeated KeyDown for a held key is swallowed, so it doesn't count as a new press.
            if (!Has(keysHeld_, e.key)) {
                keysHeld_.push_back(e.key);
                keysDown_.push_back(e.key);
            }
            return true;
        case Kind::KeyUp:
            if (Has(keysDown_, e.key)) return false;
            if (Has(keysHeld_, e.key)) {
                std::erase(keysHeld_, e.key);
                keysUp_.push_back(e.key);
            }
            return true;
        default:
            break;
    }
    if (e.id == MOUSE_ID) {
        switch (e.kind) {
            case Kind::Down:
                if (mouse_.held) {
                    Log::Warning("[InputFeed] The mouse button went down while already down; ignored");
                    return true;
                }
                // A press after a release waits, so no frame reports both for the mouse.
                if (mouse_.releasedThisFrame) return false;
                // Deltas add up over the frame's events: x going from 10 to 14 to 11 gives 4 - 3 =
                // 1.
                mouse_.delta += e.position - mouse_.position;
                mouse_.position = e.position;
                mouse_.held = mouse_.pressedThisFrame = true;
                return true;
            case Kind::Move:
                mouse_.delta += e.position - mouse_.position;
                mouse_.position = e.position;
                return true;
            case Kind::Up:
            case Kind::UpInPlace:
            case Kind::Cancel:
                if (!mouse_.held) return true;
                if (mouse_.pressedThisFrame) return false;
                // The other two kinds carry no position, so the mouse stays where it was. A cancel
                // shows up as a plain release, since MouseState has no flag for it.
                if (e.kind == Kind::Up) {
                    mouse_.delta += e.position - mouse_.position;
                    mouse_.position = e.position;
                }
                mouse_.held = false;
                mouse_.releasedThisFrame = true;
                return true;
            default:
                return true;
        }
    }
    Touch* t = FindTouch(e.id);
    switch (e.kind) {
        case Kind::Down:
            if (t) {
                // The same finger lifted earlier in this frame comes back down in the next one.
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                Log::Warning("[InputFeed] Finger " + std::to_string(e.id) +
                             " went down while already down; ignored");
                return true;
            }
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began, 1});
            return true;
        case Kind::Move:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // Began is kept for the whole first frame even if the finger moves; readers see the
            // press by it, and the release case below tests it.
            if (t->phase != TouchPhase::Began && t->deltaPosition != Vector2{}) t->phase = TouchPhase::Moved;
            return true;
        case Kind::Up:
        case Kind::UpInPlace:
        case Kind::Cancel:
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (t->phase == TouchPhase::Began) return false;
            if (e.kind == Kind::Up) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            // The touch stays listed with this phase until the next AdvanceFrame, which gives
            // readers one frame to see it end.
            t->phase = e.kind == Kind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
            return true;
        default:
            return true;
    }
}

}  // namespace engine
