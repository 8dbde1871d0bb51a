/*
 * Plays cues, music beds and sample streams for the current engine, leaving the actual output to a
 * backend's overrides. A request passes through Start, which hands back a handle held either in
 * active_ (it has a voice) or in pendingFinish_ (it could not play). The Audio stage hook pumps
 * the managers, and handles that ended raise FinishedEvent from there. Handlers and observers may
 * start, stop or replace things while they are called, so the loops here work on copies, hold
 * extra references or postpone removal.
 */
#include "engine/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

/// Stands in until a backend is installed: every cue "could not play", quietly.
class SilentAudio final : public AudioManager {
public:
    // False sends Start down its missing-cue branch: observers still hear of the request, and the
    // handle still finishes in an Audio stage.
    bool HasCue(const std::string&) const override { return false; }
    double CueLength(const std::string&) const override { return 0; }

protected:
    bool StartVoice(const std::shared_ptr<SoundHandle>&, const PlayOptions&) override { return false; }
    void StopVoice(SoundHandle&) override {}
    // Stays quiet for each cue because Slot::Current has already warned once that no manager is
    // installed.
    void OnMissingCue(const std::string&) override {}
};

// Compares raw addresses, so a caller holding only a reference can use it. Erasing may drop the
// last owner and destroy the handle, so callers must not touch it afterwards unless they hold it.
template <class T>
void EraseHandle(std::vector<std::shared_ptr<T>>& list, const T* handle) {
    std::erase_if(list, [handle](const std::shared_ptr<T>& h) { return h.get() == handle; });
}

}  // namespace

// The per-engine slot: the installed manager (or the stand-in) and the Audio stage hook that
// hands finished playbacks to the game.
struct AudioManager::Slot {
    explicit Slot(Engine& e) : engine(e) {
        hook = engine.AddStageHook(FrameStage::Audio, [this](float) {
            // The stand-in too: handles it gave out before a backend came still finish.
            ++pumping;
            if (fallback) fallback->Pump();
            if (installed) installed->Pump();
            --pumping;
            // Only the outermost pump may free replaced managers, since one of them can still be
            // on the call stack further up.
            if (pumping == 0) retired.clear();
        });
    }
    ~Slot() { engine.RemoveStageHook(hook); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    AudioManager& Current() {
        if (installed) return *installed;
        if (!fallback) {
            fallback = std::make_unique<SilentAudio>();
            fallback->engine_ = &engine;
            Log::Warning("[AudioManager] No audio manager installed; sounds are silent");
        }
        return *fallback;
    }

    Engine& engine;
    Engine::HookId hook = 0;
    std::unique_ptr<AudioManager> installed;
    std::unique_ptr<AudioManager> fallback;
    // A manager replaced from inside its own finished handler lives until the pump is over.
    std::vector<std::unique_ptr<AudioManager>> retired;
    int pumping = 0;
};

const char* ToString(CueEvent::Kind kind) {
    switch (kind) {
        case CueEvent::Kind::Played:
            return "played";
        case CueEvent::Kind::Finished:
            return "finished";
        case CueEvent::Kind::Stopped:
            return "stopped";
        case CueEvent::Kind::Missing:
            return "missing";
        case CueEvent::Kind::PlaylistStarted:
            return "playlist-started";
        case CueEvent::Kind::PlaylistStopped:
            return "playlist-stopped";
    }
    // Reached only by a value outside the enumerators.
    return "played";
}

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() {
    DetachStreams();
    DetachAll();
}

// Streams belong to whoever opened them and may outlive the manager. Clearing manager_ keeps their
// later Write and destructor from calling back into a dead object, and the sinks are released
// here, while the manager still exists.
void AudioManager::DetachStreams() {
    for (AudioStream* stream : streams_) {
        stream->manager_ = nullptr;
        stream->sink_.reset();
    }
    streams_.clear();
}

// Drops the handles without raising FinishedEvent or notifying observers, so a sequence waiting on
// one of them gets no signal from here. The loop walks a copy because Detach erases from active_.
void AudioManager::DetachAll() {
    for (auto& h : std::vector<std::shared_ptr<SoundHandle>>(active_)) Detach(*h);
    for (auto& h : pendingFinish_) {
        h->finishPending_ = false;
        h->owner_ = nullptr;
    }
    pendingFinish_.clear();
}

// --- The current engine's manager ----------------------------------------------------------

AudioManager& AudioManager::Instance() {
    return Engine::Current().Service<Slot>().Current();
}

// The new manager is in place before the old one lets go of its handles. Outside a pump the old
// one is destroyed at once; during a pump it moves to the retired list, because its own Pump may
// be what led here.
AudioManager& AudioManager::Install(std::unique_ptr<AudioManager> manager) {
    Slot& slot = Engine::Current().Service<Slot>();
    std::unique_ptr<AudioManager> old = std::move(slot.installed);
    slot.installed = std::move(manager);
    if (slot.installed) slot.installed->engine_ = &slot.engine;
    if (old) {
        old->DetachAll();
        if (slot.pumping > 0)
            slot.retired.push_back(std::move(old));
        else
            old.reset();
    }
    return slot.Current();
}

bool AudioManager::IsInstalled() {
    if (!Engine::HasCurrent()) return false;
    Slot* slot = Engine::Current().FindService<Slot>();
    return slot && slot->installed;
}

// --- Cues ----------------------------------------------------------------------------------

void AudioManager::Play(const std::string& cue, const PlayOptions& options) {
    Start(cue, options);
}

std::shared_ptr<SoundHandle> AudioManager::PlayWithHandle(const std::string& cue,
                                                          const PlayOptions& options) {
    return Start(cue, options);
}

// Returns a handle on every path, so callers need no null check. Options are repaired in a local
// copy first, so the backend gets a volume within 0..1, a pitch above 0 and a delay of at least 0.
std::shared_ptr<SoundHandle> AudioManager::Start(const std::string& cue, const PlayOptions& requested) {
    auto handle = std::make_shared<SoundHandle>(cue);

    PlayOptions options = requested;
    // Must come before the clamp, which would let a NaN through since every comparison with it is
    // false.
    if (!std::isfinite(options.volume)) {
        Log::Warning("[AudioManager] Volume of '" + cue + "' is not a number; playing at 1");
        options.volume = 1;
    }
    options.volume = std::clamp(options.volume, 0.0f, 1.0f);
    if (!std::isfinite(options.pitch) || options.pitch <= 0) {
        Log::Warning("[AudioManager] Pitch of '" + cue + "' must be above 0 (was " +
                     std::to_string(options.pitch) + "); playing at 1");
        options.pitch = 1;
    }
    if (!std::isfinite(options.delay) || options.delay < 0) options.delay = 0;

    if (!HasCue(cue)) {
        OnMissingCue(cue);
        Notify(MakeEvent(CueEvent::Kind::Missing, cue));
    } else if (StartVoice(handle, options)) {
        handle->owner_ = this;
        handle->playing_ = true;
        // Listed before observers are notified, so one that asks IsCuePlaying or calls StopCue
        // finds this sound.
        active_.push_back(handle);
        CueEvent e = MakeEvent(CueEvent::Kind::Played, cue);
        e.volume = options.volume;
        e.pitch = options.pitch;
        e.delay = options.delay;
        // Playing time at the requested pitch, without the delay: a 3 s cue at pitch 1.5 lasts 2
        // s. The check above rules out division by zero.
        e.length = CueLength(cue) / options.pitch;
        Notify(e);
        return handle;
    }
    // Could not play: the handle still "finishes" at the next Audio stage so that a sequence
    // waiting for it goes on.
    handle->owner_ = this;
    // Raising FinishedEvent right here would be too early, as the caller does not have the handle
    // yet and cannot have subscribed.
    handle->finishPending_ = true;
    pendingFinish_.push_back(handle);
    return handle;
}

void AudioManager::OnMissingCue(const std::string& cue) {
    // insert reports true only for a new name, so a cue requested every frame is logged once.
    if (warnedMissing_.insert(cue).second) Log::Warning("[AudioManager] No sound cue named '" + cue + "'");
}

// Stopping does not raise FinishedEvent. A handle with a voice produces a Stopped notice; one that
// is only waiting to finish is dropped without any.
void AudioManager::StopHandle(SoundHandle& target) {
    if (target.finishPending_) {
        target.finishPending_ = false;
        target.owner_ = nullptr;
        // Comes last because the list may hold the only reference to the target.
        EraseHandle(pendingFinish_, &target);
        return;
    }
    if (!target.playing_) return;
    // Hold the handle while it leaves the list: a fire-and-forget one has no other owner.
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& h) { return h.get() == &target; });
    if (it == active_.end()) return;
    std::shared_ptr<SoundHandle> keep = *it;
    StopVoice(*keep);
    Detach(*keep);
    Notify(MakeEvent(CueEvent::Kind::Stopped, keep->cue_));
}

// Does nothing for a handle already stopped or owned by another manager, so a repeated or late
// call is harmless.
void AudioManager::FinishVoice(SoundHandle& target) {
    if (!target.playing_ || target.owner_ != this) return;
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& h) { return h.get() == &target; });
    if (it == active_.end()) return;
    std::shared_ptr<SoundHandle> keep = *it;
    // Detached before anyone is told, so observers and FinishedEvent handlers see the sound as
    // over and can play the cue again at once.
    Detach(*keep);
    Notify(MakeEvent(CueEvent::Kind::Finished, keep->cue_));
    keep->FinishedEvent.Raise();
}

void AudioManager::Detach(SoundHandle& handle) {
    handle.playing_ = false;
    handle.owner_ = nullptr;
    EraseHandle(active_, &handle);
}

void AudioManager::StopAll() {
    // StopHandle edits both lists, hence the copies. A sound that an observer starts in answer to
    // a Stopped notice is not in the copy and plays on.
    for (auto& h : std::vector<std::shared_ptr<SoundHandle>>(pendingFinish_)) StopHandle(*h);
    for (auto& h : std::vector<std::shared_ptr<SoundHandle>>(active_)) StopHandle(*h);
}

void AudioManager::StopCue(const std::string& cue) {
    for (auto& h : std::vector<std::shared_ptr<SoundHandle>>(pendingFinish_))
        if (h->cue_ == cue) StopHandle(*h);
    for (auto& h : std::vector<std::shared_ptr<SoundHandle>>(active_))
        if (h->cue_ == cue) StopHandle(*h);
}

bool AudioManager::IsCuePlaying(const std::string& cue) const {
    // Looks only at handles with a voice: a delayed cue counts from its request, one that could
    // not play does not.
    return std::any_of(active_.begin(), active_.end(), [&](const auto& h) { return h->cue_ == cue; });
}

void AudioManager::Pump() {
    // Handles that could not play end first: they ended when they were asked for. Ones queued
    // by the handlers below wait for the next frame.
    auto pending = std::move(pendingFinish_);
    // A moved-from vector has unspecified contents; clearing it gives the handlers below an empty
    // list to queue into.
    pendingFinish_.clear();
    for (auto& h : pending) {
        if (!h->finishPending_) continue;  // stopped in an earlier handler
        h->finishPending_ = false;
        h->owner_ = nullptr;
        h->FinishedEvent.Raise();
    }
    DeliverFinished();
}

// --- Sound groups --------------------------------------------------------------------------

void AudioManager::AddSoundGroups(const std::vector<std::string>& cues) {
    for (const auto& cue : cues) {
        if (!HasCue(cue)) {
            OnMissingCue(cue);
            continue;
        }
        // Groups are counted, so a cue is prepared on its first add and released when removals
        // match the adds. A name listed twice counts twice and needs two removals.
        if (++groups_[cue] == 1) PrepareCue(cue);
    }
}

void AudioManager::RemoveSoundGroups(const std::vector<std::string>& cues) {
    for (const auto& cue : cues) {
        auto it = groups_.find(cue);
        if (it == groups_.end()) {
            // An unknown cue was never counted; its Add already warned.
            if (HasCue(cue)) Log::Warning("[AudioManager] Sound group '" + cue + "' was not added");
            continue;
        }
        if (--it->second == 0) {
            groups_.erase(it);
            ReleaseCue(cue);
        }
    }
}

// --- Music beds ----------------------------------------------------------------------------

void AudioManager::StartPlaylist(const std::string& name) {
    // Asking for the bed that is already playing leaves it running instead of restarting it.
    if (name == playlist_ && !name.empty()) return;
    // Checked before StopPlaylist, so an unknown name leaves the current music playing.
    if (!HasCue(name)) {
        OnMissingCue(name);
        Notify(MakeEvent(CueEvent::Kind::Missing, name));
        return;
    }
    StopPlaylist();
    playlist_ = name;
    StartMusic(name);
    Notify(MakeEvent(CueEvent::Kind::PlaylistStarted, name));
}

void AudioManager::StopPlaylist() {
    if (playlist_.empty()) return;
    // The name is taken out first, so playlist_ is already empty when observers run, while the
    // notice can still say what stopped.
    std::string name = std::move(playlist_);
    playlist_.clear();
    StopMusic();
    Notify(MakeEvent(CueEvent::Kind::PlaylistStopped, name));
}

void AudioManager::MuteAllPlaylists() {
    // Muting is a flag, not a count: after two mutes a single unmute is enough, and the backend is
    // called only on a change.
    if (playlistsMuted_) return;
    playlistsMuted_ = true;
    SetMusicMuted(true);
}

void AudioManager::UnmuteAllPlaylists() {
    if (!playlistsMuted_) return;
    playlistsMuted_ = false;
    SetMusicMuted(false);
}

// --- Observers -----------------------------------------------------------------------------

// ---- Streams ----------------------------------------------------------------------------------

AudioStreamSink::~AudioStreamSink() = default;

AudioStream::AudioStream(AudioManager* manager, int id, double startTime,
                         std::unique_ptr<AudioStreamSink> sink)
    : manager_(manager), id_(id), startTime_(startTime), sink_(std::move(sink)) {}

AudioStream::~AudioStream() {
    if (manager_) manager_->StreamClosed(*this);
}

void AudioStream::Write(const int16_t* frames, size_t count) {
    // Empty blocks are dropped, so observers can take a null block with count 0 as the end of the
    // stream.
    if (!frames || count == 0) return;
    if (sink_) sink_->Write(frames, count);
    if (manager_) manager_->StreamWritten(*this, frames, count);
    // Counted even without a sink or manager. Observers run before this, so during their call the
    // total excludes the current block.
    written_ += count;
}

void AudioStream::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (sink_) sink_->SetVolume(volume_);
}

std::unique_ptr<AudioStream> AudioManager::OpenStream(double startTime) {
    std::unique_ptr<AudioStream> stream(new AudioStream(this, nextStream_++, startTime, OpenStreamSink()));
    // Registered by raw pointer; the stream's destructor takes the entry out again through
    // StreamClosed.
    streams_.insert(stream.get());
    return stream;
}

void AudioManager::StreamWritten(const AudioStream& stream, const int16_t* frames, size_t count) {
    // Because of the copy, an observer removed during the round may still be called once more,
    // unlike in Notify.
    auto observers = streamObservers_;  // an observer may remove itself
    for (auto& [id, observer] : observers)
        observer(stream.id(), stream.startTime(), frames, count, stream.volume());
}

void AudioManager::StreamClosed(AudioStream& stream) {
    streams_.erase(&stream);
    auto observers = streamObservers_;
    for (auto& [id, observer] : observers)
        observer(stream.id(), stream.startTime(), nullptr, 0, stream.volume());
}

int AudioManager::AddStreamObserver(StreamObserver observer) {
    // Play and stream observers draw from the same counter, so an id is not used in both lists.
    int id = nextObserver_++;
    streamObservers_.emplace_back(id, std::move(observer));
    return id;
}

void AudioManager::RemoveStreamObserver(int id) {
    std::erase_if(streamObservers_, [id](const auto& entry) { return entry.first == id; });
}

int AudioManager::AddPlayObserver(PlayObserver observer) {
    int id = nextObserver_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void AudioManager::RemovePlayObserver(int id) {
    // Only blanks the entry, because erasing during a Notify would shift the positions its loop
    // relies on.
    for (auto& [key, fn] : observers_)
        if (key == id) fn = nullptr;
    if (notifying_ == 0) std::erase_if(observers_, [](const auto& o) { return !o.second; });
}

void AudioManager::Notify(const CueEvent& event) {
    // Observers added meanwhile hear from the next event on; removed ones are skipped at once.
    ++notifying_;
    size_t n = observers_.size();
    // Goes by index because an observer may add another, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < n; ++i) {
        if (!observers_[i].second) continue;
        auto fn = observers_[i].second;  // copy: the observer may remove itself
        fn(event);
    }
    // Notices can nest when an observer plays or stops a sound, so only the outermost call removes
    // blanked entries.
    if (--notifying_ == 0) std::erase_if(observers_, [](const auto& o) { return !o.second; });
}

CueEvent AudioManager::MakeEvent(CueEvent::Kind kind, const std::string& cue) const {
    CueEvent e;
    e.kind = kind;
    e.cue = cue;
    e.time = Now();
    return e;
}

// Unscaled time keeps event times advancing while game time is slowed or paused. engine_ is unset
// until the slot adopts the manager, hence the fallbacks.
double AudioManager::Now() const {
    if (engine_) return engine_->unscaledTimeAsDouble();
    return Engine::HasCurrent() ? Engine::Current().unscaledTimeAsDouble() : 0.0;
}

}  // namespace engine
