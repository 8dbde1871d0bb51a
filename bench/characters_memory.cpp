// What the letter characters cost in memory, and that a mini-game gives it back: the resident
// memory of the process (VmRSS, after a garbage collection) and the bytes of the textures the
// resource cache holds, at four points of the real main scene run headless:
//
//   start         the process before the scene is built
//   row of 26     "main" loaded, the loader reports all 26 characters loaded
//   mini-game     interactive mode, the paint game for "m" running; 11 characters kept ("h".."r")
//   reloaded      the game closed with back, the 26 characters loaded again, the row interactive
//
// The texture figure must drop from "row of 26" to "mini-game": the unloaded characters' textures
// leave the cache. Nothing is drawn (no renderer-side copies of the textures are counted).
//
//   ./build/bench/bench/bench_characters_memory
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/MainSceneDriver.h"
#include "engine/GC.h"

namespace {

constexpr int W = 1280, H = 800;
constexpr const char* GAME_LETTER = "m";
constexpr int GAME_ID = 2;
constexpr int CHARACTERS_KEPT = 11;

/// VmRSS of this process in kB; −1 when /proc cannot tell.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Point {
    std::string name;
    long rssKb = 0;
    size_t textureBytes = 0;
    int charactersLoaded = 0;
};

/// Collects first, so the figures show what is held, not what waits to be handed back.
/// The texture cache lives in the engine: `withEngine` false reads only the resident memory.
Point Measure(const std::string& name, int charactersLoaded, bool withEngine = true) {
    engine::GC::Collect();
    return {name, ResidentKilobytes(), withEngine ? engine::Resources::CachedTextureBytes() : 0,
            charactersLoaded};
}

double Megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main() {
    std::vector<Point> points;
    points.push_back(Measure("start", 0, false));

    bench_support::MainSceneDriver scene(W, H);
    CharacterDynamicLoader& loader = *scene.loader;
    scene.RunUntil([&] { return loader.NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT; }, 10,
                   "the 26 characters");
    scene.RunFor(2);  // the title screen has come in
    points.push_back(Measure("row of 26", loader.NumCharactersLoaded()));

    scene.EnterInteractiveMode();
    int started = 0;
    const auto startedId = scene.manager->MiniGameStartedEvent.Add([&started] { ++started; });
    scene.manager->MiniGameSelected(GAME_LETTER, GAME_ID, 0);
    scene.RunUntil([&] { return started > 0; }, 10, "the mini-game to start");
    scene.manager->MiniGameStartedEvent.Remove(startedId);
    scene.RunFor(1);
    if (loader.NumCharactersLoaded() != CHARACTERS_KEPT)
        bench_support::Abort("the mini-game runs with " + std::to_string(loader.NumCharactersLoaded()) +
                             " characters loaded, not " + std::to_string(CHARACTERS_KEPT));
    points.push_back(Measure("mini-game", loader.NumCharactersLoaded()));

    scene.ui->OnGameHomeClick();  // the game screen's back button while a mini-game runs
    scene.RunUntil(
        [&] {
            return scene.manager->loadedGameScene.empty() && !loader.isLoadingCharacters &&
                   loader.NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT &&
                   scene.manager->GameState() == Enums::GameState::Interactive;
        },
        30, "the mini-game to close and the characters to load again");
    scene.RunFor(1);
    points.push_back(Measure("reloaded", loader.NumCharactersLoaded()));

    std::printf("%-12s %12s %16s %11s\n", "point", "VmRSS (MB)", "textures (MB)", "characters");
    for (const Point& p : points)
        std::printf("%-12s %12.1f %16.1f %11d\n", p.name.c_str(), static_cast<double>(p.rssKb) / 1024.0,
                    Megabytes(static_cast<double>(p.textureBytes)), p.charactersLoaded);
    const double freed = static_cast<double>(points[1].textureBytes) - static_cast<double>(points[2].textureBytes);
    std::printf("textures freed while the mini-game runs: %.1f MB\n", Megabytes(freed));
    if (points[2].textureBytes >= points[1].textureBytes) {
        std::fprintf(stderr, "bench: the cached textures did not drop when the characters were unloaded\n");
        return 1;
    }
    return 0;
}
