#pragma once
// MixerFinishQueue: where SDL_mixer's channel-finished callback leaves the channels it is done
// with. The callback runs on the audio thread (or inside Mix_HaltChannel on the caller's thread)
// with the device locked; it only appends the channel number under a lock. The main thread takes
// the numbers at its own pace.
//
// Process-wide, because SDL_mixer's callback carries no user data and only one mixer can be
// open at a time. Never hold this lock while calling into SDL_mixer (the callback would wait
// for it with the device locked).
#include <vector>

namespace sdl {

class MixerFinishQueue {
public:
    /// The function handed to Mix_ChannelFinished. Any thread.
    static void OnChannelFinished(int channel);
    /// Every channel reported since the last call, in the order reported. Any thread.
    static std::vector<int> TakeAll();
    /// Drops what is queued (a mixer opening or closing starts from nothing).
    static void Clear();
};

}  // namespace sdl
