#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/Log.h"

namespace sdl {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
using GetStringFn = const unsigned char* (*)(unsigned);

/// The GL driver behind the renderer just made (its context is current), or "" when it is not GL.
std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!w->Open(options, error)) return nullptr;
    return w;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowOptions& options, std::string* error) {
    // Full screen opens at the desktop's size: SDL takes the desktop's size for the window's as
    // soon as it asks for full screen, and where nobody carries that out (no window manager) a
    // window opened smaller would stay smaller than the picture laid out for it.
    int width = options.width, height = options.height;
    if (SDL_DisplayMode desktop{};
        options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        width = desktop.w;
        height = desktop.h;
    }
    auto open = [&] {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        return window_ != nullptr;
    };
    if (!open()) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    bool made = false;
    bool tryAccelerated = options.renderer != RendererChoice::Request::Software;
    if (options.renderer == RendererChoice::Request::Auto && !RendererChoice::GpuMayBePresent()) {
        engine::Log::Info("[SdlWindow] No GPU device on this machine; drawing with the software renderer");
        tryAccelerated = false;
    }
    if (tryAccelerated) {
        std::string gl;
        made = MakeRenderer(RendererKind::Accelerated, options.vsync, &gl);
        if (made && options.renderer == RendererChoice::Request::Auto &&
            RendererChoice::ForAuto(gl) == RendererKind::Software) {
            engine::Log::Info("[SdlWindow] The GL driver is a software rasteriser (" + gl +
                              "); drawing with the software renderer instead");
            // A fresh window: the GL one keeps its GL surface, which the software renderer cannot use.
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            malloc_trim(0);
            made = false;
            if (!open()) {
                if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
                return false;
            }
        } else if (!made && options.renderer == RendererChoice::Request::Accelerated) {
            engine::Log::Warning(std::string("[SdlWindow] No accelerated renderer (") + SDL_GetError() +
                                 "); drawing with the software renderer");
        }
    }
    if (!made && !MakeRenderer(RendererKind::Software, false, nullptr)) {
        if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_ShowWindow(window_);
    return true;
}

bool SdlWindow::MakeRenderer(RendererKind kind, bool vsync, std::string* glRenderer) {
    // Without this SDL would show the software renderer's surface through a GL texture on X11,
    // paying for the GL rasteriser after all.
    if (kind == RendererKind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = kind == RendererKind::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (kind == RendererKind::Accelerated && vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) return false;
    kind_ = kind;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // SDL reports vsync for its software renderer too, but presenting there never waits.
    vsync_ = kind == RendererKind::Accelerated && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    description_ = info.name ? info.name : "unknown";
    if (kind == RendererKind::Accelerated) {
        std::string gl = CurrentGlRenderer();
        if (!gl.empty()) description_ += " on " + gl;
        if (glRenderer) *glRenderer = gl;
    }
    return true;
}

WindowSizes SdlWindow::Sizes() const {
    WindowSizes s;
    SDL_GetWindowSize(window_, &s.windowWidth, &s.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &s.drawableWidth, &s.drawableHeight) != 0) {
        s.drawableWidth = s.windowWidth;
        s.drawableHeight = s.windowHeight;
    }
    return s;
}

float SdlWindow::Dpi() const {
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0;
    return ddpi;
}

}  // namespace sdl
