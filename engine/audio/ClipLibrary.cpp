/*
 * Turns cue names into shared clips, looking first in memory, then in the disk cache, and
 * rendering last. Get, Length and the background worker go through Obtain, which lets one thread
 * at a time work on a name and calls Produce to read or render the clip. One mutex guards the
 * clips, the queue and the bookkeeping sets, and it is let go during the slow work. The condition
 * variable changed_ serves both threads waiting for a clip in the making and the worker waiting
 * for names or the stop flag.
 */
#include "engine/audio/ClipLibrary.h"

#include <unistd.h>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <system_error>

#include "engine/Log.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

namespace engine {

namespace {

// Folds in one byte at a time, xor before multiply, with the product wrapping at 64 bits. For size
// 0 the start value comes back unchanged.
uint64_t Fnv1a(const void* data, std::size_t size, uint64_t hash = 0xcbf29ce484222325ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

bool Speaks(const CueRecipe& recipe) {
    if (std::holds_alternative<SpeechRecipe>(recipe)) return true;
    const auto* sequence = std::get_if<SequenceRecipe>(&recipe);
    return sequence && !sequence->speech.empty();
}

// What a cache file must carry to be trusted: its key and a checksum of its samples.
std::string CacheNote(const std::string& key, const AudioClip& clip) {
    const auto& s = clip.Samples();
    return key + "\nsamples " + std::to_string(s.size()) + " " +
           Hex(Fnv1a(s.data(), s.size() * sizeof(int16_t)));
}

}  // namespace

ClipLibrary::ClipLibrary(CueTable table, std::filesystem::path cacheDir, SpeechSynth* speech)
    : table_(std::move(table)),
      cacheDir_(std::move(cacheDir)),
      speech_(speech ? speech : &SpeechSynth::Shared()) {}

ClipLibrary::~ClipLibrary() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropping the queue means the worker finishes at most the render it is in, then sees
        // stopping_ and returns.
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::string ClipLibrary::CacheKey(const CueRecipe& recipe) const {
    std::string key = "synth " + std::to_string(SYNTH_VERSION) + "\n";
    // An effect or a tune without words leaves the engine id out, so a change of speech engine
    // does not make it render again.
    if (Speaks(recipe)) key += "speech " + speech_->EngineId() + "\n";
    return key + Canonical(recipe);
}

std::filesystem::path ClipLibrary::CachePath(std::string_view name) const {
    const CueRecipe* recipe = table_.Find(name);
    if (cacheDir_.empty() || !recipe) return {};
    const std::string key = CacheKey(*recipe);
    return cacheDir_ / "cues" / (Hex(Fnv1a(key.data(), key.size())) + ".wav");
}

// Reads the disk cache, or renders and stores the result. Call it without holding mutex_: it takes
// the lock itself to count renders, and one thread cannot lock a std::mutex twice.
std::shared_ptr<const AudioClip> ClipLibrary::Produce(const std::string& name,
                                                      const CueRecipe& recipe) const {
    const std::string key = CacheKey(recipe);
    const std::filesystem::path file = CachePath(name);
    if (!file.empty()) {
        std::string note, error;
        if (auto cached = WavFile::Read(file, &error, &note)) {
            if (note == CacheNote(key, *cached)) {
                // The key is made from the recipe and not the name, so cues with equal recipes
                // share a file and the clip has to be given the name asked for.
                cached->SetName(name);
                return std::make_shared<const AudioClip>(std::move(*cached));
            }
            Log::Warning("[ClipLibrary] cache file " + file.string() + " for \"" + name +
                         "\" does not match its recipe; rendering again");
        } else if (std::filesystem::exists(file)) {
            Log::Warning("[ClipLibrary] damaged cache file for \"" + name + "\" (" + error +
                         "); rendering again");
        }
    }

    Synth synth(*speech_);
    auto clip = std::make_shared<const AudioClip>(synth.Render(recipe, name));
    {
        std::lock_guard lock(mutex_);
        ++renderCount_;
    }

    if (!file.empty()) {
        // Written beside the final name and renamed into place, so a reader (or a crash) never
        // sees half a file.
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        const auto temp =
            file.parent_path() / (file.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                  std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())));
        std::string error;
        bool written = !ec && WavFile::Write(*clip, temp, &error, CacheNote(key, *clip));
        if (written) {
            std::filesystem::rename(temp, file, ec);
            written = !ec;
            if (ec) error = ec.message();
        }
        // A failed write does not fail the call: the leftover is removed, one warning is logged
        // per library, and the rendered clip is still returned.
        if (!written) {
            std::filesystem::remove(temp, ec);
            std::lock_guard lock(mutex_);
            if (!diskWarned_) {
                diskWarned_ = true;
                Log::Warning("[ClipLibrary] cannot write the clip cache in " + cacheDir_.string() + " (" +
                             error + "); clips stay in memory only");
            }
        }
    }
    return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::Obtain(const std::string& name) const {
    const CueRecipe* recipe = table_.Find(name);
    std::unique_lock lock(mutex_);
    if (!recipe) {
        if (warnedUnknown_.insert(name).second) Log::Warning("[ClipLibrary] unknown cue \"" + name + "\"");
        return nullptr;
    }
    // Looks again after each wake-up. If the clip was released while it was being made, a waiter
    // finds it neither in clips_ nor in rendering_ and goes on to render it itself.
    while (true) {
        if (auto it = clips_.find(name); it != clips_.end()) return it->second;
        if (!rendering_.count(name)) break;
        changed_.wait(lock);
    }
    // Claims the name before unlocking, so that another caller waits above instead of starting a
    // second render.
    rendering_.insert(name);
    releasedWhileRendering_.erase(name);
    lock.unlock();

    auto clip = Produce(name, *recipe);

    lock.lock();
    rendering_.erase(name);
    // erase returns 1 when Release marked the name during the render; the clip then goes to this
    // caller but is not kept in memory.
    if (!releasedWhileRendering_.erase(name)) clips_[name] = clip;
    lock.unlock();
    changed_.notify_all();
    return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) const {
    return Obtain(std::string(name));
}

void ClipLibrary::Prefetch(const std::vector<std::string>& names) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& name : names) {
            if (!table_.Has(name) || clips_.count(name) || rendering_.count(name)) continue;
            if (std::find(queue_.begin(), queue_.end(), name) != queue_.end()) continue;
            queue_.push_back(name);
        }
        // The thread starts under the lock, so it blocks at the top of WorkerLoop until this block
        // ends. It stays joinable until the destructor joins it, hence one worker at most.
        if (!worker_.joinable() && !queue_.empty()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    // notify_all, because a single wake-up could go to a thread waiting in Obtain instead of the
    // worker.
    changed_.notify_all();
}

void ClipLibrary::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        // Obtain locks mutex_ itself, so the lock is given up around the call.
        lock.unlock();
        Obtain(name);
        lock.lock();
    }
}

bool ClipLibrary::IsReady(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return clips_.find(name) != clips_.end();
}

double ClipLibrary::Length(std::string_view name) const {
    auto clip = Get(name);
    return clip ? clip->Length() : 0.0;
}

void ClipLibrary::Release(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex_);
    for (const auto& name : names) {
        if (auto it = clips_.find(name); it != clips_.end()) clips_.erase(it);
        queue_.erase(std::remove(queue_.begin(), queue_.end(), name), queue_.end());
        // A render under way cannot be called back, so it is marked and Obtain then keeps the
        // result out of clips_.
        if (rendering_.count(name)) releasedWhileRendering_.insert(name);
    }
}

std::size_t ClipLibrary::MemoryBytes() const {
    std::lock_guard lock(mutex_);
    std::size_t total = 0;
    for (const auto& [name, clip] : clips_) total += clip->ByteSize();
    return total;
}

int ClipLibrary::RenderCount() const {
    std::lock_guard lock(mutex_);
    return renderCount_;
}

bool RenderCueToWav(const ClipLibrary& library, std::string_view name, const std::filesystem::path& path,
                    std::string* error) {
    auto clip = library.Get(name);
    if (!clip) {
        if (error) *error = "unknown cue \"" + std::string(name) + "\"";
        return false;
    }
    return WavFile::Write(*clip, path, error);
}

}  // namespace engine
