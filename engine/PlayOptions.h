#pragma once
// Options of one cue playback, meant for designated initialisers:
//   audio.Play("pop", {.volume = 0.8f, .delay = 0.2f});

namespace engine {

struct PlayOptions {
    /// Linear gain, 0 (silent) to 1 (the cue's own level); values outside are clamped.
    float volume = 1.0f;
    /// Playback rate; 1 plays the cue as made, 2 an octave higher in half the time. Must be > 0.
    float pitch = 1.0f;
    /// Seconds of virtual time before the cue starts; 0 starts at once.
    float delay = 0.0f;
};

}  // namespace engine
