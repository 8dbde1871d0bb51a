#pragma once
// Clips by cue name, for the audio manager: renders a cue's recipe on first use, keeps the clip
// in memory until released, and (with a cache folder) keeps rendered clips on disk so the next
// start does not synthesise them again.
//
// Disk cache: <cacheDir>/cues/<hash>.wav, where the hash is taken over the recipe's canonical
// text and SYNTH_VERSION (and, for spoken cues, the speech engine's id), so an edited recipe, a
// new synthesiser or a voice that was missing when the clip was made renders again. Each file
// carries that key and a checksum of its samples; a file that does not match (damaged, cut short,
// from another key) is rendered again and overwritten, never played.
//
// Thread-safe: any thread may call any method. Prefetch renders on one background thread; a Get
// for a cue that the worker is rendering waits for it instead of rendering it twice.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/CueTable.h"

namespace engine {

class SpeechSynth;

class ClipLibrary {
public:
    /// `cacheDir` empty keeps clips in memory only. `speech` (the shared engine when null) must
    /// outlive the library.
    explicit ClipLibrary(CueTable table, std::filesystem::path cacheDir = {}, SpeechSynth* speech = nullptr);
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip for a cue, rendered (or read from the disk cache) now if it is not in memory.
    /// nullptr for a name the table does not have (logged once per name).
    std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    /// Queues the cues for rendering on the background worker; returns at once. Unknown names
    /// and cues already in memory are skipped.
    void Prefetch(const std::vector<std::string>& names);
    /// true when the clip is in memory (a Get would not render)
    bool IsReady(std::string_view name) const;
    /// seconds; renders if needed; 0 for an unknown name
    double Length(std::string_view name) const;
    /// Drops the clips from memory (and from the worker's queue). Clips already handed out stay
    /// valid for their holders; the disk cache is kept.
    void Release(const std::vector<std::string>& names);
    /// PCM bytes of the clips held in memory
    std::size_t MemoryBytes() const;

    const CueTable& Table() const { return table_; }
    /// clips synthesised so far (disk cache hits and memory hits do not count)
    int RenderCount() const;
    /// the disk cache file a cue uses; empty without a cache folder or for an unknown name
    std::filesystem::path CachePath(std::string_view name) const;

private:
    std::string CacheKey(const CueRecipe& recipe) const;
    std::shared_ptr<const AudioClip> Obtain(const std::string& name) const;
    std::shared_ptr<const AudioClip> Produce(const std::string& name, const CueRecipe& recipe) const;
    void WorkerLoop();

    CueTable table_;
    std::filesystem::path cacheDir_;
    SpeechSynth* speech_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    mutable std::set<std::string, std::less<>> rendering_;
    mutable std::set<std::string, std::less<>> releasedWhileRendering_;
    mutable std::set<std::string, std::less<>> warnedUnknown_;
    mutable int renderCount_ = 0;
    mutable bool diskWarned_ = false;

    std::deque<std::string> queue_;
    bool stopping_ = false;
    std::thread worker_;  // started by the first Prefetch
};

/// Renders one cue and writes it as a WAV file (the game's --render-cue NAME FILE.wav).
/// Returns false and fills *error for an unknown cue or a file that cannot be written.
bool RenderCueToWav(const ClipLibrary& library, std::string_view name, const std::filesystem::path& path,
                    std::string* error);

}  // namespace engine
