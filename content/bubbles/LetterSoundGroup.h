#pragma once
// LetterSoundGroup: what a letter's sound-group template ("Prefabs/SoundGroups/
// DynamicSoundGroupCreator_" + letter) carries — the letter's mini-game cues, added to the audio
// manager's sound groups while the instance exists (the mini-game host keeps one under its root
// for the life of the mini-game scene).
#include <string>
#include <vector>

#include "engine/Component.h"

class LetterSoundGroup : public engine::Component {
public:
    /// The cue names; set before creation.
    std::vector<std::string> cues;

    /// The letter's mini-game cues: the bubbles intros in both letter modes and the
    /// congratulation line. The other mini-games add their letter cues here.
    static std::vector<std::string> CuesOf(const std::string& letter);
    /// "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter.
    static std::string TemplatePath(const std::string& letter);
    /// Registers the 26 templates (process-wide).
    static void RegisterTemplates();

    void Awake() override;
    void OnDestroy() override;

private:
    bool added_ = false;
};
