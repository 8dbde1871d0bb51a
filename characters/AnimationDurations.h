#pragma once
// AnimationDurations: a character's nominal animation durations, seconds (BodyAnimation's
// GetAnimationDuration reads them). `song` has no default: the scene sets it per character.

struct AnimationDurations {
    float song = 0;
    float idle = 4;
    float bubbles = 2.4f;
    float heart = 2.4f;
    float jump = 0.8f;
    float frameCatch = 2;
    float frameThrow = 1.2f;
    float stars = 1.4f;
    float wave = 1.8f;
    float cloudWrong = 1.6f;
    float cloudCorrect = 1.8f;
};
