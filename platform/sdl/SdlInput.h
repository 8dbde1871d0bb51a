#pragma once
// SdlInput: hands SDL's events to the current engine's InputFeed.
//
//  - The mouse's left button is the pointer InputFeed::MOUSE_ID; mouse events SDL makes up from
//    touches are ignored (the touches arrive as themselves).
//  - Each finger is its own pointer, numbered from 0 up (the smallest number free when it goes
//    down, so ids stay small and a lifted finger's id is reused).
//  - Positions become screen pixels of the drawable, origin bottom-left, y up: mouse positions
//    (window coordinates, top-left origin) are scaled by drawable ÷ window size (high-DPI) and
//    taken at the centre of the pixel; finger positions (0..1 over the window) by the drawable.
//  - Escape and the Android back key are KeyCode::Escape; Return, Space, Backspace, Tab and the
//    arrow keys map to their codes; key repeats are dropped.
//  - Losing the window focus cancels the fingers that are down (the system took them).
#include <cstddef>
#include <cstdint>
#include <map>

union SDL_Event;

namespace sdl {

/// What an event asks the platform to do besides feeding input.
enum class InputAction {
    None,
    Quit,         ///< the window was closed or the app is told to end
    Resized,      ///< the window or its drawable changed size: read the sizes again
    Redraw,       ///< the window must be drawn again (it was exposed)
    Screenshot,   ///< F12: write the window's picture to a file
    DeviceReset,  ///< the renderer lost its textures: upload them again and redraw
};

class SdlInput {
public:
    /// Window size (screen coordinates) and drawable size (pixels); both default to 1280×800.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    /// Feeds one event to the current engine and tells what else it means.
    InputAction HandleEvent(const SDL_Event& event);

    /// Fingers currently down.
    size_t fingerCount() const { return fingers_.size(); }

private:
    int FingerId(int64_t sdlFinger, bool create);
    void CancelFingers();

    int windowWidth_ = 1280, windowHeight_ = 800;
    int drawableWidth_ = 1280, drawableHeight_ = 800;
    std::map<int64_t, int> fingers_;  // SDL finger id → engine pointer id
};

}  // namespace sdl
