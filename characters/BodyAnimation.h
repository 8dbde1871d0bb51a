#pragma once
// BodyAnimation: plays a character's animation clips on its body and props, starts the letter's
// song cue, and reports when a clip has run its length. In interactive mode it keeps the
// character idling back to back, with an occasional wave.
//
// Clip names: the clip-playing object's name, "@", and the animation kind's name in lower case
// ("a@idle", "a_song_prop@song"). A clip that is missing lasts 3 s. Completion is the timed
// invocation "AnimationComplete"; every new Play cancels the pending one, so only the last
// started animation reports completion.
#include <memory>
#include <set>
#include <string>

#include "characters/AnimationDurations.h"
#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Animation;
class SoundHandle;
}  // namespace engine

class BodyAnimation : public engine::Component {
public:
    /// Seconds an animation lasts when its player has no clip of that name.
    static constexpr float MISSING_CLIP_SECONDS = 3.0f;

    /// A clip has run its length (carries currentAnimation).
    engine::Event<Enums::CharacterAnimations> AnimationCompleteEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// Plays the body's clips; required.
    engine::Ref<engine::Animation> animationBody;
    /// The prop shown while singing; may be absent.
    engine::Ref<engine::Animation> animationPropSong;
    /// The bubble prop; required for Blow_Bubbles.
    engine::Ref<engine::Animation> animationPropBubbles;
    /// A wave is chosen when a uniform random value in [0, 1] exceeds this.
    float randomIdleValue = 0.8f;
    /// Waves are possible only after more than this many idle cycles in a row.
    int randomIdleCount = 4;
    /// Particle effect shown while singing; may be absent.
    engine::Ref<engine::GameObject> animationParticles;
    AnimationDurations animationDurations;

    // --- State ---------------------------------------------------------------------------------
    /// The animation last started.
    Enums::CharacterAnimations currentAnimation = Enums::CharacterAnimations::None;
    /// Idle cycles started in a row.
    int idleCount = 0;
    /// The song cue started by the last Song; null before.
    std::shared_ptr<engine::SoundHandle> songAudio;
    /// Used in log messages; the Body sets it to its letter.
    std::string letter;

    // --- Operations ----------------------------------------------------------------------------
    /// Starts the animation and returns its length in seconds. The game state changes nothing.
    float Play(Enums::CharacterAnimations animation, Enums::GameState state = Enums::GameState::None);
    /// Stops the song cue and the clips.
    void Stop();
    /// Hides both props.
    void DisableProps();
    /// Nominal duration from animationDurations, seconds (0 for kinds without one, Wave included).
    float GetAnimationDuration(Enums::CharacterAnimations animation) const;
    /// The scheduled end of a clip: raises AnimationCompleteEvent, then (interactive mode only)
    /// idles again or waves.
    void AnimationComplete();

    /// "<player object name>@<lower-case kind name>".
    static std::string ClipName(const engine::GameObject& player, Enums::CharacterAnimations animation);

    void Awake() override;
    void OnDestroy() override;

private:
    /// Plays the kind's clip on `player` and returns its length (MISSING_CLIP_SECONDS without it).
    float PlayClip(engine::Animation& player, Enums::CharacterAnimations animation);

    /// Clip names already reported missing: an idling character asks for its clip every cycle.
    std::set<std::string> warnedMissingClips_;
};
