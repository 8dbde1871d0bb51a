#pragma once
// AnimatorPlayBubbleSound: lets an animation say the current letter. Its PlaySound is the target
// of an animation event ("PlaySound"); it speaks the sound or name of the character manager's
// current letter.
#include <string_view>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"

class AnimatorPlayBubbleSound : public engine::Component, public engine::MessageReceiver {
public:
    /// Plays the current letter's sound or name. Does nothing without a running application
    /// manager and character manager (the scene played on its own), and nothing when there is
    /// no current letter (song mode between performers): it never creates a manager.
    void PlaySound();

    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
};
