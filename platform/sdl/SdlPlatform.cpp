/*
 * Opens the window and runs the main loop in it. Create sets the SDL hints, starts video and
 * builds the window, then the drawer on the window's renderer. Each round of Run takes the waiting
 * events, ticks the engine, builds a frame, draws it if it differs from the one shown or something
 * forces it, and then waits. An unchanged picture is not drawn again, and the wait after it may
 * stretch until an event or scheduled work; plannedSleep carries that wait into the next round so
 * that its time step isn't cut short.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/Application.h"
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
    // These hints come before SDL_InitSubSystem because the video driver is chosen, and much of
    // its setup read, at that point.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // The engine gets real touches; made-up mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // An X11 session without Wayland: do not let SDL try Wayland first (it only complains).
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    // An SDL_VIDEODRIVER set in the environment outranks this hint, so a driver asked for by name
    // is still used.
    if ((!wayland || !*wayland) && x11 && *x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // When no real display answers, SDL may settle on a driver that shows nothing: that is no
    // display either, unless someone asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // An empty variable counts as not set, here as in the display tests above.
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
    // Needs the finished window, as it draws with the window's renderer and takes its pixel
    // format.
    p->drawer_ = std::make_unique<DrawFrameRenderer>(p->window_->renderer(),
                                                     SDL_GetWindowPixelFormat(p->window_->window()));
    engine::Log::Info("[SdlPlatform] Drawing with " + p->window_->description() +
                      (p->window_->vsync() ? ", vsync" : ""));
    return p;
}

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options) : options_(options) {}

SdlPlatform::~SdlPlatform() {
    // The drawer works on the window's renderer, so it has to go before the window, and both
    // before SDL's video is shut down.
    drawer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::Present() {
    SDL_RenderPresent(window_->renderer());
    // The count rises with every call, but the time since startTime is logged for the first one
    // alone.
    if (++presented_ == 1 && options_.logFirstFrame) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - options_.startTime);
        engine::Log::Info("first frame presented after " + std::to_string(ms.count()) + " ms");
    }
}

void SdlPlatform::PresentNow(engine::Engine& engine) {
    // Draws one whole frame outside the loop. The tick of 0 lets the engine run its stages without
    // moving time on, and Invalidate rules out a partial redraw.
    WindowSizes s = window_->Sizes();
    engine::Screen::SetResolution(s.drawableWidth, s.drawableHeight);
    engine.Tick(0);
    drawer_->Invalidate();
    drawer_->Draw(engine::RenderQueue::Build());
    Present();
}

void SdlPlatform::Run(engine::Engine& engine) {
    SdlInput input;
    DrawFrameRenderer& drawer = *drawer_;
    drawer.Invalidate();
    TextRasterizer text;
    text.Install();

    // Input and screen must change together, or pointer positions would be scaled for one size and
    // the picture laid out for another.
    auto applySizes = [&] {
        WindowSizes s = window_->Sizes();
        input.SetSizes(s.windowWidth, s.windowHeight, s.drawableWidth, s.drawableHeight);
        engine::Screen::SetResolution(s.drawableWidth, s.drawableHeight);
    };
    applySizes();
    // A DPI of 0 or less means none is known, and the engine keeps its own value.
    if (float dpi = window_->Dpi(); dpi > 0) engine::Screen::SetDpi(dpi);

    auto periodOf = [](double framesPerSecond) {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond));
    };
    const auto runStart = Clock::now();
    auto previousTick = runStart;
    auto nextFrame = runStart;
    // How long the loop meant to sleep before this frame: a frame that long is no stall.
    double plannedSleep = 0;
    // Nothing has been shown by this loop yet, so the first visible frame is drawn even if it
    // equals the empty one in shown.
    bool redraw = true;
    bool captureDone = !options_.captureFile;
    int shots = 0;
    engine::DrawFrame shown, building;

    // A flag left over from an earlier run would end this one before its first frame.
    quit_ = false;
    while (!quit_) {
        bool shotRequested = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (input.HandleEvent(e)) {
                case InputAction::Quit:
                    // Doesn't leave at once: the rest of the events and this round's tick are
                    // still carried out before the loop test sees the flag.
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
                    // The cached textures went with the device, so the cache is emptied before the
                    // whole picture is asked for again.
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
        const bool hidden =
            (SDL_GetWindowFlags(window_->window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;

        auto now = Clock::now();
        // The limit keeps a stall from reaching the game as one huge step, but sleep the loop
        // chose itself is added to it: with a limit of 0.1 s and a planned wait of 0.5 s, up to
        // 0.6 s passes through.
        float dt = static_cast<float>(
            std::min(Seconds(now - previousTick), double(options_.maxDeltaSeconds) + plannedSleep));
        previousTick = now;
        // Ticks while hidden too, so the game's time goes on in a minimised window, at the lower
        // rate chosen below.
        engine.Tick(dt);
        // The game asked to leave (the back key on its first screen): as if the window were closed.
        if (engine::Application::IsQuitRequested()) quit_ = true;

        // Falls due by real time since Run began. While the window is hidden it stays pending, as
        // captureDone is set only in the visible branch.
        bool capture = !captureDone && Seconds(Clock::now() - runStart) >= options_.captureAfter;
        bool presentedNow = false, still = false;
        if (hidden) {
            // Nothing to see: not built, not drawn; drawn whole once shown again.
            drawer.Invalidate();
            redraw = true;
        } else {
            engine::RenderQueue::Build(building);
            // A picture to be written needs a fresh draw even if nothing changed.
            if (redraw || capture || shotRequested || !(building == shown)) {
                drawer.Draw(building);
                if (capture) {
                    // Read before presenting, since the renderer's back buffer is not to be relied
                    // on afterwards.
                    if (WriteRendererPng(window_->renderer(), *options_.captureFile))
                        engine::Log::Info("[SdlPlatform] Wrote the window's picture to " +
                                          *options_.captureFile);
                    // Set whether or not the file was written, so there is a single attempt.
                    captureDone = true;
                }
                if (shotRequested) {
                    std::string path = "zorbly-screenshot-" + std::to_string(++shots) + ".png";
                    if (WriteRendererPng(window_->renderer(), path))
                        engine::Log::Info("[SdlPlatform] Wrote the window's picture to " + path);
                }
                // A software window shows its surface: only the parts drawn again have to go out.
                const PixelBox area = drawer.lastDrawnArea();
                WindowSizes out = window_->Sizes();
                // Taken when the drawer redrew some of the window but less than all of it; an
                // empty area or a picture being saved goes through the full Present.
                if (drawer.partialRedraw() && !capture && !shotRequested && area.w > 0 && area.h > 0 &&
                    (area.w < out.drawableWidth || area.h < out.drawableHeight)) {
                    // SDL queues draw commands, so they must be carried out before the surface's
                    // pixels are copied to the window.
                    SDL_RenderFlush(window_->renderer());
                    std::vector<SDL_Rect> rects;
                    for (const PixelBox& b : drawer.lastDrawnAreas()) rects.push_back({b.x, b.y, b.w, b.h});
                    // This path goes round Present and so counts the frame itself; if the update
                    // fails, the whole frame is presented instead.
                    if (SDL_UpdateWindowSurfaceRects(window_->window(), rects.data(),
                                                     static_cast<int>(rects.size())) == 0)
                        ++presented_;
                    else
                        Present();
                } else {
                    Present();
                }
                // What was just drawn becomes the frame to compare with, and the older one is
                // handed back to be built over next time.
                std::swap(shown, building);
                redraw = false;
                presentedNow = true;
            } else {
                still = true;
            }
        }

        // Pace to the target rate; a late frame starts the schedule again rather than rushing.
        const auto period = periodOf(hidden ? std::min(HIDDEN_FRAME_RATE, engine.targetFrameRate())
                                            : engine.targetFrameRate());
        // The schedule adds up from its own last point and not from now, so small delays don't
        // build up. At 60 frames per second, one 5 ms late is made up in the next wait, while one
        // more than a period (16.7 ms) behind restarts the schedule.
        nextFrame += period;
        now = Clock::now();
        if (nextFrame < now - period) nextFrame = now;
        plannedSleep = 0;
        if (still || hidden) {
            // Sleep until an event comes, or the engine has work due (at least to the next frame of
            // the schedule, at most MAX_STILL_SLEEP while shown).
            double wait = Seconds(nextFrame - now);
            if (still) {
                double due = engine.SecondsUntilScheduledWork();
                // A pending capture counts as work due: with captureAfter 5 and 4.9 s gone, the
                // wait is held to about 0.1 s.
                if (!captureDone) due = std::min(due, options_.captureAfter - Seconds(now - runStart));
                // Work due in 4 ms with 10 ms left in the schedule still waits the 10, so the
                // target rate is not exceeded.
                wait = std::max(wait, std::min(due, MAX_STILL_SLEEP));
            }
            if (wait > 0) {
                plannedSleep = wait;
                // Rounded up, because 0.4 ms cut to 0 would make the loop spin. The null pointer
                // leaves the event in the queue for the poll at the top of the loop.
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
            }
            // The wait may have been long or cut short by an event, so the schedule starts again
            // from the moment of waking.
            nextFrame = Clock::now();
        } else if (!(window_->vsync() && presentedNow)) {
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // The rasterizer is local to Run, so the hook is cleared before it is destroyed.
    engine::Text::SetRenderHook({});
    if (options_.logFirstFrame)
        engine::Log::Info("presented " + std::to_string(presented_) + " frames in " +
                          std::to_string(static_cast<int>(Seconds(Clock::now() - runStart) * 1000)) +
                          " ms; the renderer keeps " + std::to_string(drawer.KeptBytes() / 1024) +
                          " KB of pixels");
}

}  // namespace sdl
