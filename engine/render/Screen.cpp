#include "engine/render/Screen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct ScreenState {
    explicit ScreenState(Engine&) {}
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    float dpi = Screen::DEFAULT_DPI;
};
ScreenState* State() {
    return Engine::HasCurrent() ? &Engine::Current().Service<ScreenState>() : nullptr;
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

}  // namespace engine
