/*
 * Plays a character's clips on its body and props and times the end of each animation. Play
 * schedules AnimationComplete after the body clip's length; AnimationComplete raises the event
 * and, in the interactive state, calls Play again, so idling is a loop between the two. idleCount
 * carries the number of idles started in a row from one round to the next and decides when a wave
 * may come.
 */
#include "characters/BodyAnimation.h"

#include <cctype>

#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SoundHandle.h"
#include "engine/render/Animation.h"

using Anim = Enums::CharacterAnimations;

namespace {
constexpr const char* COMPLETE_INVOKE = "AnimationComplete";

bool IsInteractive() {
    const Manager* manager = Manager::Instance();
    return manager && manager->GameState() == Enums::GameState::Interactive;
}

void SetActive(const engine::Ref<engine::Animation>& player, bool value) {
    if (engine::Animation* a = player.get()) a->gameObject()->SetActive(value);
}
}  // namespace

std::string BodyAnimation::ClipName(const engine::GameObject& player, Anim animation) {
    std::string kind(Enums::ToString(animation));
    // Underscores stay, so Blow_Bubbles on an object named "a" gives "a@blow_bubbles". The cast to
    // unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return player.name() + "@" + kind;
}

void BodyAnimation::Awake() {
    if (engine::GameObject* particles = animationParticles.get()) particles->SetActive(false);
}

void BodyAnimation::OnDestroy() {
    CancelInvoke();
}

float BodyAnimation::Play(Anim animation, Enums::GameState /*state*/) {
    // Without this, the interrupted animation's timer would still fire and report the new
    // currentAnimation as finished too early.
    CancelInvoke(COMPLETE_INVOKE);
    currentAnimation = animation;
    DisableProps();

    if (animation == Anim::Idle) {
        ++idleCount;
    } else {
        idleCount = 0;
        if (animation == Anim::Blow_Bubbles) {
            if (engine::Animation* bubbles = animationPropBubbles.get())
                PlayClip(*bubbles, Anim::Blow_Bubbles);
            else
                Debug::LogWarning("[BodyAnimation] " + letter + " has no bubble prop to blow bubbles with.");
        } else if (animation == Anim::Song) {
            songAudio = Globals::PlaySongSoundOrName(gameObject()->name());
            if (engine::Animation* prop = animationPropSong.get()) PlayClip(*prop, Anim::Song);
            if (engine::GameObject* particles = animationParticles.get()) particles->SetActive(true);
        }
    }

    float length = MISSING_CLIP_SECONDS;
    // Only the body's clip sets the length; a prop's length is dropped. Without a body the default
    // still applies, so a completion is scheduled either way.
    if (engine::Animation* body = animationBody.get()) length = PlayClip(*body, animation);
    Invoke(COMPLETE_INVOKE, length, [this] { AnimationComplete(); });
    return length;
}

float BodyAnimation::PlayClip(engine::Animation& player, Anim animation) {
    const std::string clipName = ClipName(*player.gameObject(), animation);
    // Activation comes before the lookup because DisableProps may just have hidden this object; a
    // prop with a missing clip is therefore shown but does not play.
    player.gameObject()->SetActive(true);
    engine::AnimationState* state = player.GetState(clipName);
    if (!state || !state->clip) {
        if (warnedMissingClips_.insert(clipName).second)
            Debug::LogWarning("[BodyAnimation] " + letter + " has no clip " + clipName + "; it lasts " +
                              Debug::ToText(MISSING_CLIP_SECONDS) + " s.");
        return MISSING_CLIP_SECONDS;
    }
    player.clip = state->clip;
    player.Play(clipName);
    return state->length();
}

// The pending AnimationComplete is not cancelled here and still fires at its scheduled time unless
// a new Play or destruction removes it.
void BodyAnimation::Stop() {
    if (songAudio) songAudio->Stop();
    if (engine::Animation* body = animationBody.get())
        body->Stop();
    else
        Debug::LogError(letter + " does not have an animationBody");
    if (engine::Animation* prop = animationPropSong.get()) prop->Stop();
}

void BodyAnimation::DisableProps() {
    SetActive(animationPropSong, false);
    SetActive(animationPropBubbles, false);
}

float BodyAnimation::GetAnimationDuration(Anim animation) const {
    const AnimationDurations& d = animationDurations;
    switch (animation) {
        case Anim::Idle:
            return d.idle;
        case Anim::Song:
            return d.song;
        case Anim::Blow_Bubbles:
            return d.bubbles;
        case Anim::Cloud_Wrong:
            return d.cloudWrong;
        case Anim::Frame_Catch:
            return d.frameCatch;
        case Anim::Frame_Throw:
            return d.frameThrow;
        case Anim::Heart_Rise:
            return d.heart;
        case Anim::Jump_Offscreen:
        case Anim::Jump_Off_Cloud:
            return d.jump;
        case Anim::Look_At_Stars:
            return d.stars;
        case Anim::None:
        case Anim::Run_From_Left:
        case Anim::Run_From_Right:
        case Anim::Wave:
            return 0;
    }
    return 0;
}

void BodyAnimation::AnimationComplete() {
    AnimationCompleteEvent.Raise(currentAnimation);
    if (engine::GameObject* particles = animationParticles.get()) particles->SetActive(false);
    if (!IsInteractive()) return;
    // With the defaults 4 and 0.8, the end of the fifth idle in a row (idleCount 5) is the first
    // that can lead to a wave, with a chance of about one in five. The wave resets idleCount to 0
    // through Play.
    if (idleCount > randomIdleCount && engine::Random::value() > randomIdleValue)
        Play(Anim::Wave);
    else
        Play(Anim::Idle);
}
