#pragma once
// RisingLetter: shows a letter that rises and turns from the touch point, and plays the letter's
// sound or name. Used for taps on the selected character (Body), by the title screen's character
// buttons, and by itself in song mode: any press then makes the performer's letter rise.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

class Manager;

class RisingLetter : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Degrees: the letter turns to a random angle in [−rotation, rotation] while rising.
    float rotation = 0;
    /// World units the letter rises above this object's own height.
    float distance = 0;
    /// Seconds of the rise and turn; the letter is destroyed when the turn completes.
    float duration = 0;
    /// Final scale of the letter.
    float scale = 1;
    /// World units: depth adjustment of the spawn point.
    float zOffset = 1;
    /// An object with one inactive child per letter, each named by its lower-case letter.
    engine::TemplatePtr lettersPrefab;
    /// Presses anywhere create letters only in song mode.
    bool onlyInSongMode = true;

    /// The application manager, found at creation; cleared at destruction.
    engine::Ref<Manager> manager;

    /// Creates `letter` at the pointer's screen position and plays its sound-or-name cue.
    void CreateLetter(const std::string& letter);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
