#pragma once
// The shape of a letter character's object tree and the rest pose of everything its clips move.
//
//   <letter>                        root: Body, BodyAnimation, BodyInteraction, Animation, collider
//   └ rig                           turned 180° about y, undoing the row's turn (see below)
//     ├ shadow                      blob shadow with KeepUnder, kept on the ground under "pivot"
//     └ pivot                       the character's one bone: hops, jumps and runs move it
//       ├ foot_l, foot_r            sockets at the feet  └ foot            (sprite)
//       ├ body                      the letter (sprite): squash, stretch and lean about its bottom
//       │ ├ arm_l, arm_r            sockets at the shoulders └ arm         (sprite, turns)
//       │ ├ face                    socket at the face
//       │ │ ├ eye_l, eye_r          white of the eye (sprite)
//       │ │ │ ├ glance              moved by CharacterEyes: looking around
//       │ │ │ │ └ pupil             (sprite) moved by clips: looking up, down
//       │ │ │ └ lid                 (sprite) closed by CharacterEyes: blinking
//       │ │ ├ mouth                 socket └ smile, open                  (sprites)
//       │ │ └ <letter>_bubble_prop  bubble prop (its own Animation)  └ bubble_0 … bubble_4
//       │ ├ heart_socket            at the chest   └ heart                 (prop sprite)
//       │ └ frame_socket            at the hands   └ frame                 (prop sprite)
//       └ <letter>_song_prop        song prop over the head (its own Animation) └ note_0 … note_2
//
// Sockets are placed per letter when the template is built and never animated; the animated
// objects below them rest at the same values for every letter, so one clip serves all 26 (only
// the song differs, by its length and tempo).
//
// Facing: the row turns every character 180° about y (the loader instantiates them so); "rig"
// turns back, so the letters face the camera unmirrored and the rig's axes are the world's: +x is
// to the screen's right, +y up. Rig units are world units.
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "engine/render/AnimationClip.h"

class CharacterRig {
public:
    // --- Paths from the character's root (Transform::Find, clip curves) ----------------------
    static inline const std::string RIG = "rig";
    static inline const std::string SHADOW = "rig/shadow";
    static inline const std::string PIVOT = "rig/pivot";
    static inline const std::string FOOT_L = "rig/pivot/foot_l/foot";
    static inline const std::string FOOT_R = "rig/pivot/foot_r/foot";
    static inline const std::string BODY = "rig/pivot/body";
    static inline const std::string ARM_L = "rig/pivot/body/arm_l/arm";
    static inline const std::string ARM_R = "rig/pivot/body/arm_r/arm";
    static inline const std::string FACE = "rig/pivot/body/face";
    static inline const std::string EYE_L = "rig/pivot/body/face/eye_l";
    static inline const std::string EYE_R = "rig/pivot/body/face/eye_r";
    static inline const std::string PUPIL_L = "rig/pivot/body/face/eye_l/glance/pupil";
    static inline const std::string PUPIL_R = "rig/pivot/body/face/eye_r/glance/pupil";
    static inline const std::string SMILE = "rig/pivot/body/face/mouth/smile";
    static inline const std::string MOUTH_OPEN = "rig/pivot/body/face/mouth/open";
    static inline const std::string HEART = "rig/pivot/body/heart_socket/heart";
    static inline const std::string FRAME = "rig/pivot/body/frame_socket/frame";
    /// Names of the two props' objects (their players' clip names start with these).
    static std::string BubblePropName(const std::string& letter) { return letter + "_bubble_prop"; }
    static std::string SongPropName(const std::string& letter) { return letter + "_song_prop"; }
    static constexpr int BUBBLES = 5;
    static constexpr int NOTES = 3;

    // --- Rest pose (the same for every letter) -----------------------------------------------
    /// Arms hang down and a little outwards: degrees about z (positive turns anticlockwise on
    /// screen; the right arm is the left one mirrored).
    static constexpr float ARM_REST_DEGREES = 28;
    /// Where the pupils rest in their eye (world units): a touch low, looking at the child.
    static constexpr engine::Vector3 PUPIL_REST{0.02f, -0.03f, 0};

    /// One animated property of one object, with its rest value.
    struct Channel {
        std::string path;
        engine::AnimationProperty property;
        engine::Vector3 rest;
    };
    /// Every channel the body's clips animate. Each body clip keys all of them, so whichever clip
    /// interrupts another leaves nothing half-posed.
    static const std::vector<Channel>& BodyChannels();
};
