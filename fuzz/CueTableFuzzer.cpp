// The cue table reader: any main table (its templates expanded over the shipped letters file)
// is read into recipes or refused with one message naming the entry; every recipe it accepts
// is within the synthesiser's limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/CueTable.h"

namespace {
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/zorbly-fuzz-cues-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::copy_file(ZORBLY_SOURCE_DIR "/data/Audio/letters.json", root / "letters.json");
    std::filesystem::create_directories(root / "games");
    engine::Log::SetConsoleEnabled(false);
    std::atexit([] { std::filesystem::remove_all(root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(root / "cues.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    auto table = engine::CueTable::Load(root / "cues.json", &error);
    if (!table) {
        if (error.empty() || error.size() > 800) __builtin_trap();
        return 0;
    }
    for (const auto& name : table->Names()) {
        const engine::CueRecipe* recipe = table->Find(name);
        (void)engine::Canonical(*recipe);
        if (const auto* effect = std::get_if<engine::EffectRecipe>(recipe))
            if (!(effect->Length() <= engine::AudioClip::MAX_SECONDS)) __builtin_trap();
        if (const auto* sequence = std::get_if<engine::SequenceRecipe>(recipe)) {
            const double beats =
                std::max(engine::TotalBeats(sequence->notes), engine::TotalBeats(sequence->bass));
            if (!(beats * sequence->BeatSeconds() <= engine::AudioClip::MAX_SECONDS)) __builtin_trap();
        }
    }
    return 0;
}
