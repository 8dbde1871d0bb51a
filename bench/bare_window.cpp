// The reference for the window's start-up and idle figures: a bare SDL window of the game's size
// with SDL's software renderer, cleared to the sky's colour and presented once, then waiting for
// events as a still game screen would. It logs what the game logs with ZORBLY_TIMING=1 (the
// first frame presented, from static initialisation), so bench/startup.sh and
// bench/window_cpu.sh measure it the same way. It links SDL alone, so its start-up has no other
// libraries to load:
//
//   bench/startup.sh build/bench/bench/bench_bare_window
#include <SDL.h>

#include <chrono>
#include <cstdio>

namespace {
const auto PROCESS_START = std::chrono::steady_clock::now();
}

int main(int, char**) {
    // As the game's window does: the software renderer shows its surface itself, not through a
    // GL texture (which would load the whole GL stack, and a compiler with it, into the process).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          800, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    bool quit = false, first = true;
    while (!quit) {
        SDL_SetRenderDrawColor(renderer, 0x9f, 0xdc, 0xf0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (first) {
            first = false;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                            PROCESS_START);
            std::fprintf(stderr, "[info] first frame presented after %lld ms\n",
                         static_cast<long long>(ms.count()));
        }
        SDL_Event e;
        if (SDL_WaitEvent(&e) &&
            (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)))
            quit = true;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
