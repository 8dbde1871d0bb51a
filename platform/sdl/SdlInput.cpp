/*
 * Turns SDL events into pointer and key calls on InputFeed and returns what is left for the main
 * loop to do. HandleEvent does the sorting; its positions depend on the sizes last given to
 * SetSizes, which must be called again after a Resized result. The fingers_ map ties SDL's finger
 * ids to small engine ids from touch down to touch up, and a finger missing from it has its moves
 * and its lift ignored.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/input/InputFeed.h"

namespace sdl {

namespace {

// Works on scancodes, which name the key's place and not its letter, so the keyboard layout
// doesn't matter. Keys outside this table give no value and are dropped by HandleEvent.
std::optional<engine::KeyCode> MapKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return engine::KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return engine::KeyCode::Return;
        case SDL_SCANCODE_SPACE:
            return engine::KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE:
            return engine::KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return engine::KeyCode::Tab;
        case SDL_SCANCODE_LEFT:
            return engine::KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return engine::KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return engine::KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return engine::KeyCode::DownArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInput::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // Each pair is taken only when both its numbers are positive. The window size is a divisor in
    // HandleEvent, so a zero must not get in; the previous size stays instead.
    if (windowWidth > 0 && windowHeight > 0) {
        windowWidth_ = windowWidth;
        windowHeight_ = windowHeight;
    }
    if (drawableWidth > 0 && drawableHeight > 0) {
        drawableWidth_ = drawableWidth;
        drawableHeight_ = drawableHeight;
    }
}

int SdlInput::FingerId(int64_t sdlFinger, bool create) {
    // A finger already known keeps its id, even when create is set.
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // Moves and lifts look up without creating, and -1 tells them that the finger isn't being
    // followed.
    if (!create) return -1;
    auto used = [&](int candidate) {
        for (auto& [key, value] : fingers_)
            if (value == candidate) return true;
        return false;
    };
    // With ids 0 and 2 in use, the new finger gets 1. The search ends because the map is finite.
    int id = 0;
    while (used(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInput::CancelFingers() {
    // The engine hears of each cancel before the map is emptied. Later events of the same fingers
    // then find no id and are dropped, so no pointer is lifted after its cancel.
    for (auto& [key, id] : fingers_) engine::InputFeed::PointerCancel(id);
    fingers_.clear();
}

InputAction SdlInput::HandleEvent(const SDL_Event& e) {
    // Drawable pixels per window unit: a 1280 wide window with a 2560 wide drawable gives 2.
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // With that factor of 2 and a drawable 1600 high, a click at (0, 0) becomes (1, 1599): half a
    // unit in from the corner, scaled, then flipped.
    auto mousePoint = [&](int x, int y) {
        return engine::Vector2{(static_cast<float>(x) + 0.5f) * sx,
                               static_cast<float>(drawableHeight_) - (static_cast<float>(y) + 0.5f) * sy};
    };
    // Finger positions are already fractions of the window, so the window size plays no part: y
    // 0.25 on a drawable 1600 high becomes 1200.
    auto fingerPoint = [&](float x, float y) {
        return engine::Vector2{x * static_cast<float>(drawableWidth_),
                               (1 - y) * static_cast<float>(drawableHeight_)};
    };

    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return InputAction::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Made-up mouse events are refused here as well as by the hint set in
            // SdlPlatform::Create; a touch let through twice would press with two pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return InputAction::None;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                engine::InputFeed::PointerDown(engine::InputFeed::MOUSE_ID,
                                               mousePoint(e.button.x, e.button.y));
            else
                engine::InputFeed::PointerUp(engine::InputFeed::MOUSE_ID, mousePoint(e.button.x, e.button.y));
            return InputAction::None;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return InputAction::None;
            // Sent whether or not the button is down, so the engine also learns where an idle
            // mouse is.
            engine::InputFeed::PointerMove(engine::InputFeed::MOUSE_ID, mousePoint(e.motion.x, e.motion.y));
            return InputAction::None;
        case SDL_FINGERDOWN:
            // The one place that gives out a new id.
            engine::InputFeed::PointerDown(FingerId(e.tfinger.fingerId, true),
                                           fingerPoint(e.tfinger.x, e.tfinger.y));
            return InputAction::None;
        case SDL_FINGERMOTION: {
            int id = FingerId(e.tfinger.fingerId, false);
            // A finger cancelled on focus loss may still be moving on the glass; its id is -1 here
            // and the move is left out.
            if (id >= 0) engine::InputFeed::PointerMove(id, fingerPoint(e.tfinger.x, e.tfinger.y));
            return InputAction::None;
        }
        case SDL_FINGERUP: {
            int id = FingerId(e.tfinger.fingerId, false);
            if (id < 0) return InputAction::None;
            engine::InputFeed::PointerUp(id, fingerPoint(e.tfinger.x, e.tfinger.y));
            // Freed after PointerUp has used it, so the next finger down may get the same id.
            fingers_.erase(e.tfinger.fingerId);
            return InputAction::None;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Tested before MapKey, which has no entry for F12. Holding the key down gives one
            // picture, as repeats don't pass.
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat)
                return InputAction::Screenshot;
            auto key = MapKey(e.key.keysym.scancode);
            if (!key || e.key.repeat) return InputAction::None;
            if (e.type == SDL_KEYDOWN)
                engine::InputFeed::KeyDown(*key);
            else
                engine::InputFeed::KeyUp(*key);
            return InputAction::None;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL can send both events for one resize, so the caller may be told twice and
                // must be able to read the sizes again without harm.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    return InputAction::Resized;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    return InputAction::Redraw;
                // The lifts of these fingers may not arrive once the focus is gone, which would
                // leave their pointers pressed.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    CancelFingers();
                    return InputAction::None;
                case SDL_WINDOWEVENT_CLOSE:
                    return InputAction::Quit;
                default:
                    return InputAction::None;
            }
        case SDL_RENDER_TARGETS_RESET:
            return InputAction::Redraw;
        case SDL_RENDER_DEVICE_RESET:
            return InputAction::DeviceReset;
        default:
            return InputAction::None;
    }
}

}  // namespace sdl
