/*
 * Works out how long a letter's song lasts and how long its beat is from the tune in the cue
 * table. The table is loaded on first use and kept for later calls, behind a mutex. A letter
 * without a usable tune gets the fallback timing and a warning.
 */
#include "content/characters/CharacterSong.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/CueTable.h"

namespace {

struct Cache {
    std::mutex mutex;
    std::string root;
    bool loaded = false;
    std::optional<engine::CueTable> table;
};

Cache& TableCache() {
    static Cache cache;
    return cache;
}

}  // namespace

CharacterClips::SongTiming CharacterSong::Timing(std::string_view letter) {
    const std::string cue = "az_letter_sound_" + std::string(letter);
    Cache& cache = TableCache();
    // Held to the end, because recipe and tune point into the cached table, which a reload would
    // replace.
    std::lock_guard lock(cache.mutex);
    const std::string root = engine::Resources::ResourceRoot();
    // A failed load counts as loaded too, so the file is tried again only when the resource root
    // changes.
    if (!cache.loaded || cache.root != root) {
        std::string error;
        cache.table = engine::CueTable::Load(std::filesystem::path(root) / CUE_TABLE, &error);
        cache.root = root;
        cache.loaded = true;
    }
    const engine::CueRecipe* recipe = cache.table ? cache.table->Find(cue) : nullptr;
    const auto* tune = recipe ? std::get_if<engine::SequenceRecipe>(recipe) : nullptr;
    if (!tune || tune->tempo <= 0) {
        engine::Log::Warning("[CharacterSong] No tune for the song cue \"" + cue + "\"; the song lasts " +
                             std::to_string(static_cast<int>(FALLBACK.seconds)) + " s");
        return FALLBACK;
    }
    // The longer part sets the length: 16 beats of notes over 12 of bass at 0.5 s a beat give 8 s.
    const double beats = std::max(engine::TotalBeats(tune->notes), engine::TotalBeats(tune->bass));
    return {static_cast<float>(beats * tune->BeatSeconds()), static_cast<float>(tune->BeatSeconds())};
}
