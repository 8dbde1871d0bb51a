#pragma once
// Keys the game reads. Escape is the device's back key on touch devices.

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

}  // namespace engine
