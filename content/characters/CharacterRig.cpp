/*
 * Holds the one table of animated properties and rest values behind the body clips, built on the
 * first call and handed out by reference from then on.
 */
#include "content/characters/CharacterRig.h"

const std::vector<CharacterRig::Channel>& CharacterRig::BodyChannels() {
    using P = engine::AnimationProperty;
    // At rest the open mouth is flattened to zero height and the heart and frame are scaled to
    // nothing, which leaves the smile showing.
    static const std::vector<Channel> channels = {
        {PIVOT, P::LocalPosition, {0, 0, 0}},
        {BODY, P::LocalScale, {1, 1, 1}},
        {BODY, P::LocalEulerAngles, {0, 0, 0}},
        {ARM_L, P::LocalEulerAngles, {0, 0, -ARM_REST_DEGREES}},
        {ARM_R, P::LocalEulerAngles, {0, 0, ARM_REST_DEGREES}},
        {FOOT_L, P::LocalPosition, {0, 0, 0}},
        {FOOT_R, P::LocalPosition, {0, 0, 0}},
        {PUPIL_L, P::LocalPosition, PUPIL_REST},
        {PUPIL_R, P::LocalPosition, PUPIL_REST},
        {SMILE, P::LocalScale, {1, 1, 1}},
        {MOUTH_OPEN, P::LocalScale, {1, 0, 1}},
        {HEART, P::LocalPosition, {0, 0, 0}},
        {HEART, P::LocalScale, {0, 0, 0}},
        {FRAME, P::LocalPosition, {0, 0, 0}},
        {FRAME, P::LocalScale, {0, 0, 0}},
        {FRAME, P::LocalEulerAngles, {0, 0, 0}},
    };
    return channels;
}
