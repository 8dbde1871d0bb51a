#pragma once
// AudioManager: the one door the game plays sound through. One per engine:
//
//   AudioManager::Instance().Play("pop", {.volume = 0.8f});
//   auto line = AudioManager::Instance().PlayWithHandle("b_intro");
//   line->FinishedEvent.Add(this, &Intro::OnLineFinished);
//
// A backend (headless, SDL) is installed into the current engine with Install; until one is,
// Instance() answers a silent stand-in that warns once. Everything here is main-thread only;
// backends hand device notifications over to the FrameStage::Audio stage of the frame loop.
//
// Time is virtual time: the engine's unscaled clock, because a sound device keeps playing
// while the game is paused through the time scale.
//
// Cues are named sounds from the cue table. Asking for a cue that does not exist logs
// "[AudioManager] No sound cue named '<name>'" once per name and plays nothing; see
// SoundHandle.h for what the returned handle does then.
//
// Music beds (playlists) are cues too, played looping beside the cues; only one at a time.
// Muting playlists silences the bed but leaves it running, so unmuting resumes in time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/PlayOptions.h"
#include "engine/SoundHandle.h"

namespace engine {

class Engine;

/// What observers of an audio manager are told, in the order it happens.
struct CueEvent {
    enum class Kind {
        Played,           // a cue was asked for and plays (from `time + delay`)
        Finished,         // it ended by itself
        Stopped,          // it was stopped before its end
        Missing,          // no cue of that name; nothing plays
        PlaylistStarted,  // a music bed started (`cue` is its name)
        PlaylistStopped,  // the music bed stopped
    };
    Kind kind = Kind::Played;
    std::string cue;
    /// Seconds of virtual time when it happened.
    double time = 0;
    /// As played (after clamping); meaningful for Played.
    float volume = 1, pitch = 1, delay = 0;
    /// Seconds the playback lasts at this pitch; 0 when the length is unknown. For Played.
    double length = 0;
};

const char* ToString(CueEvent::Kind kind);

class AudioManager;

/// Where a backend sends a stream's samples (the device); see AudioManager::OpenStream.
class AudioStreamSink {
public:
    virtual ~AudioStreamSink();
    /// Interleaved stereo frames at AudioStream::SAMPLE_RATE, in order.
    virtual void Write(const int16_t* frames, size_t count) = 0;
    /// Linear, 0..1.
    virtual void SetVolume(float volume) = 0;
};

/// A sound track pushed by its producer (a playing video), mixed beside the cues. Frames are
/// interleaved stereo 16-bit at SAMPLE_RATE; frame k sounds at startTime() + k / SAMPLE_RATE
/// virtual seconds. Main thread only. Closing (destroying) it silences what is still queued.
class AudioStream {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    void Write(const int16_t* frames, size_t count);
    void SetVolume(float volume);
    float volume() const { return volume_; }
    double startTime() const { return startTime_; }
    size_t framesWritten() const { return written_; }
    int id() const { return id_; }

private:
    friend class AudioManager;
    AudioStream(AudioManager* manager, int id, double startTime, std::unique_ptr<AudioStreamSink> sink);

    AudioManager* manager_;
    int id_;
    double startTime_;
    std::unique_ptr<AudioStreamSink> sink_;
    size_t written_ = 0;
    float volume_ = 1;
};

class AudioManager {
public:
    AudioManager();
    /// Playbacks still running are detached: their handles answer not playing, no event runs.
    virtual ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // --- The current engine's manager ------------------------------------------------------
    /// The manager installed into the current engine, else the silent stand-in.
    static AudioManager& Instance();
    /// Installs `manager` into the current engine (replacing, and destroying, the previous one);
    /// null goes back to the silent stand-in. Returns the manager now in place.
    static AudioManager& Install(std::unique_ptr<AudioManager> manager);
    static bool IsInstalled();

    // --- Cues ------------------------------------------------------------------------------
    /// Plays a cue and forgets it.
    void Play(const std::string& cue, const PlayOptions& options = {});
    /// Plays a cue; the handle follows that one playback. Never null.
    std::shared_ptr<SoundHandle> PlayWithHandle(const std::string& cue, const PlayOptions& options = {});
    /// Stops every cue that is playing (the music bed is left alone: see StopPlaylist).
    void StopAll();
    /// Stops every playback of the cue.
    void StopCue(const std::string& cue);
    bool IsCuePlaying(const std::string& cue) const;
    /// Number of playbacks running (delayed ones included).
    size_t PlayingCount() const { return active_.size(); }

    virtual bool HasCue(const std::string& cue) const = 0;
    /// Seconds of the cue at pitch 1; 0 when unknown.
    virtual double CueLength(const std::string& cue) const = 0;

    // --- Sound groups ----------------------------------------------------------------------
    /// A letter's cues, added while the object that needs them exists: the backend may prepare
    /// their clips now and free them once every Add was matched by a Remove. Counted per cue.
    void AddSoundGroups(const std::vector<std::string>& cues);
    /// Matches AddSoundGroups; a cue still playing keeps its clip until it ends.
    void RemoveSoundGroups(const std::vector<std::string>& cues);
    bool HasSoundGroup(const std::string& cue) const { return groups_.count(cue) > 0; }
    /// The cues the cue table puts in the group `group` (for example "letter_b", a letter's
    /// mini-game lines); empty when the backend has no such group.
    virtual std::vector<std::string> SoundGroupCues(const std::string& /*group*/) const { return {}; }

    // --- Music beds ------------------------------------------------------------------------
    /// Starts the music bed `name` (a cue), replacing the one playing; the same one keeps going.
    void StartPlaylist(const std::string& name);
    void StopPlaylist();
    /// The music bed running (muted or not); empty when none.
    const std::string& CurrentPlaylist() const { return playlist_; }
    void MuteAllPlaylists();
    void UnmuteAllPlaylists();
    bool PlaylistsMuted() const { return playlistsMuted_; }

    // --- Streams ---------------------------------------------------------------------------
    /// A new sound track whose first frame sounds at `startTime` (virtual seconds). It goes to
    /// the device when the backend has one; stream observers hear it either way. Never null.
    std::unique_ptr<AudioStream> OpenStream(double startTime);

    // --- Observers -------------------------------------------------------------------------
    using PlayObserver = std::function<void(const CueEvent&)>;
    /// Observers see every CueEvent, in order, before the handle's own FinishedEvent runs.
    int AddPlayObserver(PlayObserver observer);
    void RemovePlayObserver(int id);
    /// Observers of streams: every block written (with the stream's id, start time and volume
    /// then), and, with count 0, the stream's close.
    using StreamObserver =
        std::function<void(int stream, double startTime, const int16_t* frames, size_t count, float volume)>;
    int AddStreamObserver(StreamObserver observer);
    void RemoveStreamObserver(int id);

protected:
    // --- The backend side ------------------------------------------------------------------
    /// Starts the playback of a known cue after `options.delay` seconds. Returns false when it
    /// cannot (the handle then counts as a cue that could not play). Options are already valid.
    virtual bool StartVoice(const std::shared_ptr<SoundHandle>& handle, const PlayOptions& options) = 0;
    /// Silences a playback at once; no FinishVoice follows for it.
    virtual void StopVoice(SoundHandle& handle) = 0;
    /// Called at the Audio stage of every frame: report each playback that ended with FinishVoice.
    virtual void DeliverFinished() {}
    /// Sound-group hooks: first Add of a cue, last Remove of it.
    virtual void PrepareCue(const std::string& /*cue*/) {}
    virtual void ReleaseCue(const std::string& /*cue*/) {}
    /// Music-bed hooks; the state itself (name, muted) is kept here. StartMusic starts the bed
    /// looping, silent when PlaylistsMuted().
    virtual void StartMusic(const std::string& /*name*/) {}
    virtual void StopMusic() {}
    virtual void SetMusicMuted(bool /*muted*/) {}
    /// What happens for an unknown cue name; the default warns once per name.
    virtual void OnMissingCue(const std::string& cue);
    /// The device side of a new stream; null (the default) when there is no device.
    virtual std::unique_ptr<AudioStreamSink> OpenStreamSink() { return nullptr; }
    /// Streams still open go silent and forget this manager; a backend calls it before it
    /// closes its device (the base destructor calls it too).
    void DetachStreams();

    /// Marks a playback that ended by itself: observers hear Finished, then its FinishedEvent runs.
    void FinishVoice(SoundHandle& handle);
    /// Virtual time now: the engine's unscaled clock (0 with no engine).
    double Now() const;

private:
    friend class SoundHandle;
    friend class AudioStream;
    struct Slot;

    void StreamWritten(const AudioStream& stream, const int16_t* frames, size_t count);
    void StreamClosed(AudioStream& stream);

    std::shared_ptr<SoundHandle> Start(const std::string& cue, const PlayOptions& options);
    void StopHandle(SoundHandle& handle);
    void Detach(SoundHandle& handle);
    void DetachAll();
    void Pump();
    void Notify(const CueEvent& event);
    CueEvent MakeEvent(CueEvent::Kind kind, const std::string& cue) const;

    std::vector<std::shared_ptr<SoundHandle>> active_;         // playing, in start order
    std::vector<std::shared_ptr<SoundHandle>> pendingFinish_;  // could not play
    std::set<std::string> warnedMissing_;
    std::map<std::string, int> groups_;
    std::string playlist_;
    bool playlistsMuted_ = false;
    std::vector<std::pair<int, PlayObserver>> observers_;
    std::vector<std::pair<int, StreamObserver>> streamObservers_;
    std::set<AudioStream*> streams_;
    int nextStream_ = 1;
    int nextObserver_ = 1;
    int notifying_ = 0;
    Engine* engine_ = nullptr;  // the engine this manager is installed into
};

}  // namespace engine
