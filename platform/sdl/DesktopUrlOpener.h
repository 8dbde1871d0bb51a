#pragma once
// DesktopUrlOpener: the desktop's way of opening an address — the freedesktop opener
// ("xdg-open") started with the address as its one argument, through an argument vector (never
// a shell, so no character of the address is interpreted).
//
// Open returns as soon as the program has been started; a background thread reaps it when it
// exits, so no zombie is left and the frame loop never waits. A program that cannot be started
// is logged as a warning and Open answers false.
#include <string>

#include "engine/UrlOpener.h"

namespace sdl {

class DesktopUrlOpener final : public engine::UrlOpener {
public:
    /// `program`: looked up on PATH when it has no '/'; tests pass their own.
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    bool Open(const std::string& url) override;

private:
    std::string program_;
};

}  // namespace sdl
