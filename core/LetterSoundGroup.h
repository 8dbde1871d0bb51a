#pragma once
// LetterSoundGroup: what a letter's sound-group template ("Prefabs/SoundGroups/
// DynamicSoundGroupCreator_" + letter) carries. While the instance exists, the letter's
// mini-game cues (every cue the cue table puts in the group "letter_" + letter: the games'
// intros, item names, congratulations) are added to the audio manager's sound groups, so the
// backend can have their clips ready. The mini-game host keeps one under its root for the life
// of the mini-game scene.
#include <string>
#include <vector>

#include "engine/Component.h"

class LetterSoundGroup : public engine::Component {
public:
    /// The letter; set before creation.
    std::string letter;
    /// The cues added at creation (the group's cues then); removed again at destruction.
    std::vector<std::string> cues;

    /// "letter_" + letter: the cue table's group of the letter's mini-game cues.
    static std::string GroupName(const std::string& letter);
    /// "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter.
    static std::string TemplatePath(const std::string& letter);
    /// Registers the 26 templates (process-wide).
    static void RegisterTemplates();

    void Awake() override;
    void OnDestroy() override;

private:
    bool added_ = false;
};
