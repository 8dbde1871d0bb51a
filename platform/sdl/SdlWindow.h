#pragma once
// SdlWindow: the game's window and the renderer that draws it.
//
// The window opens at the requested size (resizable, high-DPI aware: its drawable may have more
// pixels than its size in screen coordinates) or full screen on the desktop's resolution (a full
// screen window is opened at the desktop's size, so it has that size even where no window manager
// makes it full screen: the picture is always laid out for the window it really has). The
// renderer follows RendererChoice: "software" is SDL's software renderer; "accelerated" SDL's
// GPU renderer with vsync; "auto" takes software at once on a machine without a GPU device, else
// tries the accelerated one and falls back to software when its GL driver is a software
// rasteriser, or when it cannot be made. The window stays hidden until
// the renderer is settled, so it never flashes twice.
//
// Needs SDL's video subsystem initialised; main thread only.
#include <memory>
#include <string>

#include "platform/sdl/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sdl {

struct WindowOptions {
    std::string title = "Zorbly";
    /// Screen coordinates.
    int width = 1280, height = 800;
    bool fullscreen = false;
    RendererChoice::Request renderer = RendererChoice::Request::Auto;
    /// Only the accelerated renderer can wait for the display's refresh.
    bool vsync = true;
};

struct WindowSizes {
    /// Screen coordinates (what mouse events use).
    int windowWidth = 0, windowHeight = 0;
    /// Pixels the renderer draws (the engine's screen).
    int drawableWidth = 0, drawableHeight = 0;
};

class SdlWindow {
public:
    /// Null, with `error` set, when the window or every renderer fails.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    RendererKind kind() const { return kind_; }
    /// e.g. "software" or "opengl on AMD Radeon ..." — for the log.
    const std::string& description() const { return description_; }
    /// Present waits for the display's refresh.
    bool vsync() const { return vsync_; }

    WindowSizes Sizes() const;
    /// Dots per inch of the window's display; 0 when SDL does not know.
    float Dpi() const;

private:
    SdlWindow() = default;
    bool Open(const WindowOptions& options, std::string* error);
    bool MakeRenderer(RendererKind kind, bool vsync, std::string* glRenderer);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    RendererKind kind_ = RendererKind::Software;
    std::string description_;
    bool vsync_ = false;
};

}  // namespace sdl
