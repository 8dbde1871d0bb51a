#pragma once
// AnimatorPlayBubbleSound: lets an animation say the current letter. Its PlaySound is the target
// of an animation event; it speaks the sound or name of the character manager's current letter.
#include "engine/Component.h"

class AnimatorPlayBubbleSound : public engine::Component {
public:
    /// Plays the current letter's sound or name. Does nothing without a running application
    /// manager and character manager (the scene played on its own), and nothing when there is
    /// no current letter (song mode between performers): it never creates a manager.
    void PlaySound();
};
