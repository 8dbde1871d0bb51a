#pragma once
// SdlAudio: the audio manager on SDL_mixer. Cue clips come from the clip library; each playing
// cue has its own mixer channel, the music bed a reserved one.
//
//   engine::AudioManager::Install(sdl::SdlAudio::Create(clips, {.mute = options.mute}));
//
// Timing rule — the same as headless::HeadlessAudio, so a script gives the same trace on both:
//   - A cue starts at `time + delay` and ends at its start + clip length / pitch, in the
//     engine's virtual (unscaled) time. A cue with no delay goes to the device at once; a
//     delayed one at the Audio stage of the first frame at or after its start.
//   - It is reported finished at the Audio stage of the first frame at or after its end, in
//     order of end time (then start order) — whatever the device is doing then.
//   - The device's own finished callback only frees the channel. A cue that the timeline has
//     finished but the device has not (its buffer runs a little behind) plays out, up to
//     RELEASE_GRACE seconds, then is cut.
//   - Without a device (no audio driver, no output, the `mute` option) nothing changes but the
//     sound: the same timeline runs, and "[SdlAudio] No audio device (<why>); playing silently"
//     is logged once at construction. The game never fails for lack of sound.
//
// Levels: cues play at their volume × the master volume; the bed at master × musicVolume, and
// ducks to duckVolume of that while a speech cue plays (recipe type speech, or named in
// speechCues), with a short fade each way. Muting playlists sets the bed's volume to 0 and
// leaves it running, so unmuting resumes it in time.
//
// Sound groups: the first Add of a cue prefetches its clip on the library's worker, the last
// Remove releases it (a playing cue keeps its clip until it ends).
//
// Main thread only, like every audio manager. One device per process: a second SdlAudio made
// while one holds the device plays silently (with the warning).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioManager.h"
#include "platform/sdl/MixerDevice.h"
#include "platform/sdl/SdlAudioOptions.h"

namespace engine {
class ClipLibrary;
}

namespace sdl {

class MixerChunk;

class SdlAudio final : public engine::AudioManager {
public:
    /// Seconds a cue may sound on after the timeline finished it, before it is cut.
    static constexpr double RELEASE_GRACE = 0.25;
    /// Seconds a converted clip is kept for the next play of the same cue at the same pitch.
    static constexpr double CHUNK_KEEP_SECONDS = 3.0;
    /// Seconds of the bed's fade down when a line starts, and back up after it.
    static constexpr double DUCK_DOWN_SECONDS = 0.08;
    static constexpr double DUCK_UP_SECONDS = 0.35;

    /// The manager to install: with sound when the device opens, silent with the same timing
    /// otherwise. Never null.
    static std::unique_ptr<SdlAudio> Create(engine::ClipLibrary& library, SdlAudioOptions options = {});

    /// Opens the device unless options.mute; see the timing rule above for when it cannot.
    /// `library` must outlive the manager.
    SdlAudio(engine::ClipLibrary& library, SdlAudioOptions options = {});
    /// Halts every channel and frees every chunk before closing the device.
    ~SdlAudio() override;

    bool HasCue(const std::string& cue) const override;
    double CueLength(const std::string& cue) const override;
    std::vector<std::string> SoundGroupCues(const std::string& group) const override;

    /// true when sound reaches a device; false when playing silently.
    bool HasDevice() const { return device_ != nullptr; }
    /// The audio driver in use; empty without a device.
    std::string Driver() const;

    /// Linear, 0..1 (clamped); applies at once to what plays.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    /// true when the cue ducks the music bed.
    bool IsSpeechCue(const std::string& cue) const;

    // --- State, for diagnostics and tests --------------------------------------------------
    /// The mixer channel of a playback sounding now; -1 when it has none (delayed, silent,
    /// ended, or no device).
    int ChannelOf(const engine::SoundHandle& handle) const;
    /// The bed's gain as it is set now: 0 when muted or none plays, else master × musicVolume ×
    /// the duck fade.
    float MusicGain() const;
    /// true while the bed sounds on the device (muted or not).
    bool MusicPlaying() const;
    /// Mixer channels allocated (0 without a device) and cue channels busy.
    int ChannelCount() const;
    int BusyChannels() const;
    /// Converted clips held by the chunk cache.
    size_t CachedChunks() const { return chunks_.size(); }

protected:
    bool StartVoice(const std::shared_ptr<engine::SoundHandle>& handle,
                    const engine::PlayOptions& options) override;
    void StopVoice(engine::SoundHandle& handle) override;
    void DeliverFinished() override;
    void PrepareCue(const std::string& cue) override;
    void ReleaseCue(const std::string& cue) override;
    void StartMusic(const std::string& name) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;
    std::unique_ptr<engine::AudioStreamSink> OpenStreamSink() override;

private:
    struct Voice {
        std::weak_ptr<engine::SoundHandle> handle;
        engine::SoundHandle* key = nullptr;
        std::string cue;
        float volume = 1, pitch = 1;
        double start = 0, end = 0;  // virtual seconds
        uint64_t order = 0;
        bool speech = false;
        bool started = false;
        MixerDevice::Ticket ticket;
    };
    struct CachedChunk {
        std::shared_ptr<MixerChunk> chunk;
        double lastUsed = 0;
    };

    void Launch(Voice& voice, double now);
    std::shared_ptr<MixerChunk> ChunkFor(const std::string& cue, float pitch, double now);
    void EvictChunks(double now, const std::string* onlyCue);
    void UpdateMusic(double now);
    float DuckTarget() const;

    engine::ClipLibrary& library_;
    SdlAudioOptions options_;
    std::set<std::string> speechCues_;
    std::unique_ptr<MixerDevice> device_;
    float master_ = 1;

    std::vector<Voice> voices_;
    uint64_t nextOrder_ = 0;
    std::map<std::pair<std::string, float>, CachedChunk> chunks_;

    float duck_ = 1;  // the bed's duck fade now: duckVolume (ducked) .. 1
    double lastMusicUpdate_ = 0;
};

}  // namespace sdl
