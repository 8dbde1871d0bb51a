#pragma once
// Options of the SDL_mixer audio manager, meant for designated initialisers:
//   sdl::SdlAudio::Create(clips, {.mute = args.mute, .masterVolume = 0.8f});
#include <string>
#include <vector>

namespace sdl {

struct SdlAudioOptions {
    /// Opens no device at all: every cue keeps its timing and events, without sound.
    bool mute = false;
    /// Linear gain on every cue and on the music bed, 0..1 (clamped).
    float masterVolume = 1.0f;
    /// The music bed's level against the cues, 0..1: below 1 so that speech sits above music.
    float musicVolume = 0.5f;
    /// Share of the bed's level kept while a speech cue plays, 0..1 (1 = no ducking).
    float duckVolume = 0.4f;
    /// Cues that duck the bed beside every cue whose recipe is speech (for tunes that are mostly
    /// spoken, say).
    std::vector<std::string> speechCues{};
    /// Mixer channels opened at the start, the bed's reserved one included (at least 2); more
    /// are added when every channel is busy.
    int channels = 16;
    /// Device buffer in frames; smaller starts cues sooner but wakes the audio thread more often.
    int bufferFrames = 1024;
};

}  // namespace sdl
