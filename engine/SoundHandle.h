#pragma once
// SoundHandle: the game's view of one cue playback started with AudioManager::PlayWithHandle.
//
// - Playing from the PlayWithHandle call (a delayed start counts as playing) until the clip
//   ends or the handle, its cue or everything is stopped. A handle whose cue could not be
//   played (unknown cue, no audio) is never playing.
// - FinishedEvent is raised once, when the playback ends by itself, on the main thread at the
//   FrameStage::Audio stage of the first frame at or after the clip's end time. A handle whose
//   cue could not be played raises it at the Audio stage of the next frame, so a sequence that
//   waits for a line goes on without it.
// - Stopping (Stop, StopCue, StopAll) does NOT raise FinishedEvent: the code that stops a sound
//   already knows, and a stop during a scene change must not start the next step of a sequence.
// - A handle may outlive its audio manager (and its engine); it then answers not playing and
//   Stop does nothing.
#include <memory>
#include <string>

#include "engine/Event.h"

namespace engine {

class AudioManager;

class SoundHandle {
public:
    explicit SoundHandle(std::string cue);
    ~SoundHandle();
    SoundHandle(const SoundHandle&) = delete;
    SoundHandle& operator=(const SoundHandle&) = delete;

    bool IsPlaying() const { return playing_; }
    /// Ends the playback at once (no FinishedEvent). Does nothing when not playing.
    void Stop();
    /// The cue name while playing; empty otherwise.
    std::string PlayingSoundName() const { return playing_ ? cue_ : std::string(); }
    /// The cue this handle was made for, playing or not.
    const std::string& cueName() const { return cue_; }

    /// Raised once when the playback ends by itself (see the contract above).
    Event<> FinishedEvent;

private:
    friend class AudioManager;

    std::string cue_;
    AudioManager* owner_ = nullptr;  // set while playing or while a finish is pending
    bool playing_ = false;
    bool finishPending_ = false;  // could not play: FinishedEvent at the next Audio stage
};

}  // namespace engine
