/*
 * Holds the screen's size, density and sleep timeout as a service of the current engine. Getters
 * and setters all reach it through State(), which looks the service up when the engine changes and
 * otherwise returns the remembered pointer. With no current engine the getters give the defaults
 * and the setters drop the value.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct ScreenState;
// The current engine's state, remembered: the size is read for every projected point, and a
// service lookup hashes a type each time. Cleared when that state goes with its engine.
const Engine* cachedEngine = nullptr;
ScreenState* cachedState = nullptr;

struct ScreenState {
    explicit ScreenState(Engine&) {}
    // The address test in State() cannot tell a new engine placed where an old one was, so a dying
    // state must clear the cache or a dangling pointer would be returned. The check leaves the
    // cache alone when it holds another engine's state.
    ~ScreenState() {
        if (cachedState == this) {
            cachedState = nullptr;
            cachedEngine = nullptr;
        }
    }
    ScreenState(const ScreenState&) = delete;
    ScreenState& operator=(const ScreenState&) = delete;
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
    int sleepTimeout = Screen::SYSTEM_SETTING;
};
ScreenState* State() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (&engine != cachedEngine) {
        cachedState = &engine.Service<ScreenState>();
        cachedEngine = &engine;
    }
    return cachedState;
}
}  // namespace

int Screen::width() {
    return State() ? State()->width : DEFAULT_WIDTH;
}
int Screen::height() {
    return State() ? State()->height : DEFAULT_HEIGHT;
}
float Screen::dpi() {
    return State() ? State()->dpi : DEFAULT_DPI;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("[Screen] Refused resolution " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    if (ScreenState* s = State()) {
        s->width = width;
        s->height = height;
    }
}

void Screen::SetDpi(float dpi) {
    if (dpi <= 0) {
        Log::Warning("[Screen] Refused dpi " + std::to_string(dpi));
        return;
    }
    if (ScreenState* s = State()) s->dpi = dpi;
}

int Screen::sleepTimeout() {
    return State() ? State()->sleepTimeout : SYSTEM_SETTING;
}

void Screen::SetSleepTimeout(int value) {
    // SYSTEM_SETTING (-2) is the lowest value accepted: -2, -1, 0 and positive seconds pass, -3 is
    // refused.
    if (value < SYSTEM_SETTING) {
        Log::Warning("[Screen] Refused sleep timeout " + std::to_string(value));
        return;
    }
    if (ScreenState* s = State()) s->sleepTimeout = value;
}

}  // namespace engine
