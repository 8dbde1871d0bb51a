// What the letter characters cost in memory, and that a mini-game gives it back: the resident
// memory of the process (VmRSS, after a garbage collection) and the bytes of the textures the
// resource cache holds, at four points of the real main scene run headless:
//
//   start         the process before the scene is built
//   row of 26     "main" loaded, the loader reports all 26 characters loaded
//   row, held     the same after Resources::UnloadUnusedAssets (the scene's preloads that nothing
//                 holds yet are gone; the game drops them too when the first mini-game is chosen)
//   mini-game     interactive mode, the row moved along to "m", the paint game for "m" running;
//                 11 characters kept ("h".."r")
//   reloaded      the game closed with back, then a swipe to "n" (the game reloads the missing
//                 characters on the next move along the row), all 26 loaded again
//
// The texture figure must drop from "row of 26" to "mini-game": the unloaded characters' textures
// leave the cache. Nothing is drawn (no renderer-side copies of the textures are counted).
//
//   ./build/bench/bench/bench_characters_memory
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <set>

#include "bench/MainSceneDriver.h"
#include "engine/GC.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace {

constexpr int W = 1280, H = 800;
constexpr const char* GAME_LETTER = "m";
constexpr int GAME_LETTER_INDEX = 12;  // "m" in the row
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

/// Bytes of the distinct textures the scene objects (active or not) hold in their sprite
/// renderers, images and raw images: what is in use, whether the resource cache still knows it
/// or not.
size_t TextureBytesOnObjects() {
    std::set<const engine::Texture*> seen;
    size_t bytes = 0;
    auto add = [&](const engine::TexturePtr& t) {
        if (t && seen.insert(t.get()).second) bytes += t->byteSize();
    };
    for (auto* r : engine::GameObject::FindObjectsOfType<engine::SpriteRenderer>(true))
        add(r->sprite.texture);
    for (auto* i : engine::GameObject::FindObjectsOfType<engine::Image>(true)) add(i->sprite.texture);
    for (auto* i : engine::GameObject::FindObjectsOfType<engine::RawImage>(true)) add(i->texture);
    return bytes;
}

struct Point {
    std::string name;
    long rssKb = 0;
    size_t cachedBytes = 0;
    size_t objectBytes = 0;
    int charactersLoaded = 0;
};

/// Collects first, so the figures show what is held, not what waits to be handed back. The
/// texture figures need an engine: `withEngine` false reads only the resident memory.
Point Measure(const std::string& name, int charactersLoaded, bool withEngine = true) {
    engine::GC::Collect();
    if (!withEngine) return {name, ResidentKilobytes(), 0, 0, charactersLoaded};
    return {name, ResidentKilobytes(), engine::Resources::CachedTextureBytes(), TextureBytesOnObjects(),
            charactersLoaded};
}

double Megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

}  // namespace

int main() {
    std::vector<Point> points;
    points.push_back(Measure("start", 0, false));

    bench_support::MainSceneDriver scene(W, H);
    CharacterDynamicLoader& loader = *scene.loader;
    scene.RunUntil([&] { return loader.NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT; },
                   10, "the 26 characters");
    scene.RunFor(2);  // the title screen has come in
    points.push_back(Measure("row of 26", loader.NumCharactersLoaded()));
    // What the scene preloaded but nothing holds goes here as it would when the first mini-game is
    // chosen: this row is what the 26 characters and the rest of the scene actually hold.
    engine::Resources::UnloadUnusedAssets();
    points.push_back(Measure("row, held", loader.NumCharactersLoaded()));

    scene.EnterInteractiveMode();
    while (scene.characters->CurrentId() < GAME_LETTER_INDEX) scene.MoveRight();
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
            return scene.manager->loadedGameScene.empty() &&
                   scene.manager->GameState() == Enums::GameState::Interactive;
        },
        10, "the mini-game to close");
    scene.RunFor(1);
    scene.MoveRight();
    scene.RunUntil(
        [&] {
            return !loader.isLoadingCharacters &&
                   loader.NumCharactersLoaded() == CharacterDynamicLoader::CHARACTER_COUNT;
        },
        30, "the characters to load again");
    scene.RunFor(1);
    points.push_back(Measure("reloaded", loader.NumCharactersLoaded()));

    std::printf("%-12s %11s %15s %18s %11s\n", "point", "VmRSS (MB)", "cached tex (MB)",
                "tex on objects (MB)", "characters");
    for (const Point& p : points)
        std::printf("%-12s %11.1f %15.1f %18.1f %11d\n", p.name.c_str(),
                    static_cast<double>(p.rssKb) / 1024.0, Megabytes(static_cast<double>(p.cachedBytes)),
                    Megabytes(static_cast<double>(p.objectBytes)), p.charactersLoaded);
    const Point& row = points[1];
    const Point& game = points[3];
    const double freed = static_cast<double>(row.objectBytes) - static_cast<double>(game.objectBytes);
    std::printf(
        "textures on objects freed while the mini-game runs: %.1f MB for %d characters (%.2f MB each)\n",
        Megabytes(freed), row.charactersLoaded - game.charactersLoaded,
        Megabytes(freed) / (row.charactersLoaded - game.charactersLoaded));
    if (game.cachedBytes >= row.cachedBytes || game.objectBytes >= row.objectBytes) {
        std::fprintf(stderr, "bench: the cached textures did not drop when the characters were unloaded\n");
        return 1;
    }
    return 0;
}
