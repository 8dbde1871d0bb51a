#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "platform/sdl/DrawFrameRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SurfacePng.h"
#include "platform/sdl/TextRasterizer.h"

namespace sdl {

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The engine gets real touches; made-up mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // An X11 session without Wayland: do not let SDL try Wayland first (it only complains).
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    if ((!wayland || !*wayland) && x11 && *x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // When no real display answers, SDL may settle on a driver that shows nothing: that is no
    // display either, unless someone asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked)) {
        std::string name = driver;
        if (name == "offscreen" || name == "dummy" || name == "evdev") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            if (error) *error = "no display (only SDL's " + name + " video driver answered)";
            return nullptr;
        }
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform(options));
    p->window_ = SdlWindow::Create(options.window, error);
    if (!p->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    engine::Log::Info("[SdlPlatform] Drawing with " + p->window_->description() +
                      (p->window_->vsync() ? ", vsync" : ""));
    return p;
}

SdlPlatform::~SdlPlatform() {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::Run(engine::Engine& engine) {
    SdlInput input;
    DrawFrameRenderer drawer(window_->renderer(), SDL_GetWindowPixelFormat(window_->window()));
    TextRasterizer text;
    text.Install();

    auto applySizes = [&] {
        WindowSizes s = window_->Sizes();
        input.SetSizes(s.windowWidth, s.windowHeight, s.drawableWidth, s.drawableHeight);
        engine::Screen::SetResolution(s.drawableWidth, s.drawableHeight);
    };
    applySizes();
    if (float dpi = window_->Dpi(); dpi > 0) engine::Screen::SetDpi(dpi);

    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, options_.targetFrameRate)));
    const auto runStart = Clock::now();
    auto previousTick = runStart;
    auto nextFrame = runStart;
    bool redraw = true;
    bool captureDone = !options_.captureFile;
    int shots = 0;
    engine::DrawFrame shown, building;

    quit_ = false;
    while (!quit_) {
        bool shotRequested = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (input.HandleEvent(e)) {
                case InputAction::Quit:
                    quit_ = true;
                    break;
                case InputAction::Resized:
                    applySizes();
                    drawer.Invalidate();
                    redraw = true;
                    break;
                case InputAction::Redraw:
                    redraw = true;
                    break;
                case InputAction::DeviceReset:
                    drawer.ClearCache();
                    drawer.Invalidate();
                    redraw = true;
                    break;
                case InputAction::Screenshot:
                    shotRequested = true;
                    break;
                case InputAction::None:
                    break;
            }
        }

        auto now = Clock::now();
        float dt =
            static_cast<float>(std::min(Seconds(now - previousTick), double(options_.maxDeltaSeconds)));
        previousTick = now;
        engine.Tick(dt);

        bool capture = !captureDone && Seconds(Clock::now() - runStart) >= options_.captureAfter;
        engine::RenderQueue::Build(building);
        bool presentedNow = false;
        if (redraw || capture || shotRequested || !(building == shown)) {
            drawer.Draw(building);
            if (capture) {
                if (WriteRendererPng(window_->renderer(), *options_.captureFile))
                    engine::Log::Info("[SdlPlatform] Wrote the window's picture to " + *options_.captureFile);
                captureDone = true;
            }
            if (shotRequested) {
                std::string path = "zorbly-screenshot-" + std::to_string(++shots) + ".png";
                if (WriteRendererPng(window_->renderer(), path))
                    engine::Log::Info("[SdlPlatform] Wrote the window's picture to " + path);
            }
            SDL_RenderPresent(window_->renderer());
            std::swap(shown, building);
            redraw = false;
            presentedNow = true;
            if (++presented_ == 1 && options_.logFirstFrame) {
                auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - options_.startTime);
                engine::Log::Info("first frame presented after " + std::to_string(ms.count()) + " ms");
            }
        }

        // Pace to the target rate; a late frame starts the schedule again rather than rushing.
        nextFrame += period;
        now = Clock::now();
        if (nextFrame < now - period) nextFrame = now;
        if (!(window_->vsync() && presentedNow)) std::this_thread::sleep_until(nextFrame);
    }
    engine::Text::SetRenderHook({});
    if (options_.logFirstFrame)
        engine::Log::Info("presented " + std::to_string(presented_) + " frames in " +
                          std::to_string(static_cast<int>(Seconds(Clock::now() - runStart) * 1000)) + " ms");
}

}  // namespace sdl
