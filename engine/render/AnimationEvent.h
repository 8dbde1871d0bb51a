#pragma once
// AnimationEvent: a named call that a clip makes at a moment of its playback. When the playing
// clip's time passes `time`, the Animation playing it calls `functionName` with `argument` on the
// components of its own object (MessageReceiver::Send). A looping clip calls it on every loop;
// an event at the clip's length fires as a Once clip ends.
#include <string>

#include "engine/MessageReceiver.h"

namespace engine {

struct AnimationEvent {
    /// Seconds from the clip's start, 0..length.
    float time = 0;
    /// The method called by name on the clip's object.
    std::string functionName;
    MessageArgument argument = {};
};

}  // namespace engine
