// config.json and copy.json as the game reads them: the start-up check (through the same
// resource loader), then every value the readers take from them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Globals.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/zorbly-fuzz-docs-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::create_directories(root / "Data");
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::SetResourceRoot(root.string());
    std::atexit([] { std::filesystem::remove_all(root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same bytes as either document: each reader must cope with anything.
    std::ofstream(root / "Data" / "config.json", std::ios::binary | std::ios::trunc) << text;
    std::ofstream(root / "Data" / "copy.json", std::ios::binary | std::ios::trunc) << text;
    if (auto problem = Globals::CheckDocuments()) {
        if (problem->size() > 600) __builtin_trap();  // one clear message, never the whole input
        return 0;
    }
    engine::JsonValue config = Globals::LoadConfig();
    engine::JsonValue copy = Globals::LoadCopy();
    for (const auto& letter : Globals::ALPHABET_ARR) {
        engine::JsonValue bubbles = config[Globals::GAME_BUBBLES][letter];
        for (size_t i = 0; i < bubbles.Count() && i < 32; ++i) (void)bubbles[i].AsString();
        engine::JsonValue paint = config[Globals::GAME_PAINT][letter];
        for (int i = 0; i < 4; ++i) (void)paint[i].AsInt();
        engine::JsonValue clouds = config[Globals::GAME_CLOUDS][letter];
        for (int i = 0; i < 18; ++i) (void)clouds[i].AsString();
    }
    for (const char* group : {"parents", "settings"})
        for (const auto& key : copy[group].Keys()) (void)copy[group][key].AsString();
    Globals::Reset();
    return 0;
}
