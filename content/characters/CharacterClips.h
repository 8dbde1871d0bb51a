#pragma once
// The letter characters' animation clips, made procedurally: each is a set of eased moves of the
// rig's channels (CharacterRig), baked into keys 60 times a second so that any ease (back,
// elastic, sine...) plays exactly as designed; nothing moves linearly.
//
// Clip names follow the player: "<player object name>@<lower-case animation name>" ("a@idle",
// "a_bubble_prop@blow_bubbles"). Body clips start and end at the rest pose (the jumps off screen
// and off a cloud end where they fly to; the row puts the character back with its next clip),
// and every body clip keys every body channel, so an interrupted clip leaves nothing half-posed.
//
//   idle            breathing (1.5 % squash and stretch), arms swaying with the breath
//   song            a hop on every beat with squash on landing, swaying, arms up in turn,
//                   mouth opening on the beat; eased in and out
//   wave            a little hop, the right arm up and waving three times, a happy open mouth
//   look_at_stars   eyes up, stretching up, arms a little up in excitement
//   blow_bubbles    a breath in, five puffs with a round mouth (the bubble prop blows them)
//   frame_catch     a picture frame drops onto the head, squash, cheering; the frame pops away
//   frame_throw     the frame pops onto the head, a crouch and a throw up and away
//   heart_rise      a heart pops out of the chest, beats twice, floats up and pops
//   jump_offscreen  crouch, stretch and up out of the top of the screen
//   jump_off_cloud  crouch, a hop and a fall out of the bottom of the screen
//   cloud_wrong     "oops": a surprised wobble, shrugging arms, a small round mouth
//   run_from_left, run_from_right
//                   running in from off screen with bouncing steps, a lean, braking squash
#include <string>
#include <string_view>

#include "characters/AnimationDurations.h"
#include "core/Enums.h"
#include "engine/render/AnimationClip.h"

namespace engine {
class Animation;
}

class CharacterClips {
public:
    /// Seconds of the runs in from the side (the durations table has no entry for them).
    static constexpr float RUN_SECONDS = 1.5f;
    /// Where the runs start (world units left or right of the character's place): off screen
    /// for the camera of the row (CharacterTemplates).
    static constexpr float RUN_DISTANCE = 9;
    /// Height (world units) the jump off screen reaches; the shadow's KeepUnder baseSize must
    /// exceed it.
    static constexpr float JUMP_HEIGHT = 12;
    /// Depth (world units) the jump off a cloud falls to.
    static constexpr float FALL_DEPTH = 11;

    /// The tune a character sings to: the song clip lasts `seconds` and bounces every beat.
    struct SongTiming {
        float seconds = 10;
        float beatSeconds = 0.55f;
    };

    /// "<player>@<lower-case kind name>".
    static std::string ClipName(std::string_view player, Enums::CharacterAnimations kind);
    /// The lower-case kind name ("blow_bubbles").
    static std::string LowerName(Enums::CharacterAnimations kind);
    /// Seconds the body clip of `kind` lasts: the durations' value (idle, bubbles, ...; song for
    /// Song; jump for both jumps), RUN_SECONDS for the runs; 0 for None.
    static float Length(Enums::CharacterAnimations kind, const AnimationDurations& durations);

    /// The body clip of `kind` (not None), `length` seconds long; song timing only matters for
    /// Song. Clips other than the song are shared between characters with the same lengths.
    static engine::AnimationClipPtr BodyClip(Enums::CharacterAnimations kind, float length,
                                             const SongTiming& song);
    /// The bubble prop's clip (its children "bubble_0" … are blown out, float up and pop).
    static engine::AnimationClipPtr BubblePropClip(float length);
    /// The song prop's looping clip: notes rising from the head, four beats a cycle.
    static engine::AnimationClipPtr SongPropClip(const SongTiming& song);

    /// Adds to `player` every body clip under `playerName`'s clip names, with the durations'
    /// lengths (durations.song is the song's length).
    static void AddBodyClips(engine::Animation& player, std::string_view playerName,
                             const AnimationDurations& durations, const SongTiming& song);
};
