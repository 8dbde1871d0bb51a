#pragma once
// HeadlessAudio: the audio manager without a device. Each cue "plays" for its clip length in
// virtual time (length / pitch, starting after the delay) and is reported finished at the Audio
// stage of the first frame at or after its end. Every cue event is kept, in order, for tests and
// the scripted-play trace.
//
// The cue library is passed in as two functions, so the game hands over its cue table and tests
// a small map. Music beds are only bookkept (name, muted); they never finish.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioManager.h"

namespace headless {

class HeadlessAudio final : public engine::AudioManager {
public:
    /// Seconds of a cue at pitch 1; a negative or non-finite answer counts as 0.
    using LengthOf = std::function<double(const std::string&)>;
    using HasCueFn = std::function<bool(const std::string&)>;
    /// The cues of a sound group, by the group's name.
    using GroupFn = std::function<std::vector<std::string>(const std::string&)>;

    /// A null `lengthOf` makes every clip 0 s long; a null `hasCue` knows every name.
    HeadlessAudio(LengthOf lengthOf, HasCueFn hasCue);
    ~HeadlessAudio() override;

    bool HasCue(const std::string& cue) const override;
    double CueLength(const std::string& cue) const override;
    std::vector<std::string> SoundGroupCues(const std::string& group) const override;
    /// Where SoundGroupCues looks; without it every group is empty.
    void SetSoundGroups(GroupFn groups) { groups_ = std::move(groups); }

    /// Every cue event since construction (or ClearHistory), in the order it happened.
    const std::vector<engine::CueEvent>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

protected:
    bool StartVoice(const std::shared_ptr<engine::SoundHandle>& handle,
                    const engine::PlayOptions& options) override;
    void StopVoice(engine::SoundHandle& handle) override;
    void DeliverFinished() override;

private:
    struct Voice {
        std::weak_ptr<engine::SoundHandle> handle;
        engine::SoundHandle* key = nullptr;
        double end = 0;  // virtual seconds
        uint64_t order = 0;
    };

    LengthOf lengthOf_;
    HasCueFn hasCue_;
    GroupFn groups_;
    std::vector<Voice> voices_;
    uint64_t nextOrder_ = 0;
    std::vector<engine::CueEvent> history_;
};

}  // namespace headless
