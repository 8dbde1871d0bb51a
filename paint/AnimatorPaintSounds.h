#pragma once
// AnimatorPaintSounds: the picture frame's sounds, played by events of the frame's animation
// clips: "PlayCatchSound" (the current character's letter + "_picture_catch"), "PlayDownSound"
// (soundNameDown) and "PlayUpSound" (soundNameUp).
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"

class AnimatorPaintSounds : public engine::Component, public engine::MessageReceiver {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// Cue of the frame going up.
    std::string soundNameUp;
    /// Cue of the frame coming down.
    std::string soundNameDown;

    /// Plays the current letter's catch line; nothing without a running character manager or
    /// a current letter.
    void PlayCatchSound();
    void PlayDownSound();
    void PlayUpSound();

    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
};
