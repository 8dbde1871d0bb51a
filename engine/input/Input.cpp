/*
 * Answers game code by asking the current engine's InputState on every call, and holds no state of
 * its own. Apart from acceleration and the simulation switch, those readers first catch up with
 * queued events. The mouse methods merge two sources, the real button and the front touch supplied
 * by SimulatedTouch.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/Log.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
// The first touch standing in for mouse button 0, or null.
const Touch* SimulatedTouch(InputState& s) {
    // The returned pointer leads into InputState's own list, which changes as frames advance, so
    // use it at once and don't keep it.
    if (!s.simulateMouseWithTouches || s.touches().empty()) return nullptr;
    return &s.touches().front();
}
bool Finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(InputState::Of().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& all = InputState::Of().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("[Input] Touch index " + std::to_string(index) + " is out of bounds");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
    return InputState::Of().touches();
}

bool Input::GetMouseButtonDown(int button) {
    if (button != 0) return false;
    auto& s = InputState::Of();
    if (s.mouse().pressedThisFrame) return true;
    const Touch* t = SimulatedTouch(s);
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    auto& s = InputState::Of();
    if (s.mouse().held) return true;
    const Touch* t = SimulatedTouch(s);
    return t && !Finished(*t);
}

bool Input::GetMouseButtonUp(int button) {
    if (button != 0) return false;
    auto& s = InputState::Of();
    if (s.mouse().releasedThisFrame) return true;
    const Touch* t = SimulatedTouch(s);
    // A canceled touch counts as a release too, so a press made by touch still ends when the
    // system takes the finger away.
    return t && Finished(*t);
}

Vector3 Input::mousePosition() {
    auto& s = InputState::Of();
    // Here the touch comes before the mouse, the reverse of the button tests. A lifted finger
    // stays listed for one frame, so its position can still be read when GetMouseButtonUp answers
    // true.
    if (const Touch* t = SimulatedTouch(s)) return Vector3(t->position);
    return Vector3(s.mouse().position);
}

bool Input::GetKeyDown(KeyCode key) {
    return InputState::Of().KeyPressedThisFrame(key);
}
bool Input::GetKey(KeyCode key) {
    return InputState::Of().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputState::Of().KeyReleasedThisFrame(key);
}
bool Input::anyKeyDown() {
    return InputState::Of().AnyKeyPressedThisFrame();
}

Vector3 Input::acceleration() {
    return InputState::Of().acceleration();
}

bool Input::simulateMouseWithTouches() {
    return InputState::Of().simulateMouseWithTouches;
}
void Input::SetSimulateMouseWithTouches(bool value) {
    InputState::Of().simulateMouseWithTouches = value;
}

}  // namespace engine
