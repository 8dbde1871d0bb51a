#pragma once
// Cloud: one tappable cloud of the clouds game. It carries one letter, hidden until the cloud is
// chosen. Its round lights it up: it glows, swells and speaks its letter. Tapped while its
// round's cycle runs, it lets the letter character of its letter pop up out of it (waving on the
// right cloud, shrugging on a wrong one), then shows a rainbow or a gentle storm and reveals its
// letter. After a won round it also sends the character jumping off the screen, or, after the
// last round, back down to the ground. A cloud is tapped at most once: its tap area stays off.
//
// Its object holds the tap area (a Collider2D) and this component; the pictures (normal, glow,
// dark storm, letter) and the rainbow and lightning animators are objects set in the scene. The
// character is built from "Prefabs/CloudGameCharacters/" + letter, whose clip player holds the
// clips "character_" + letter + "@idle", "@wave", "@cloud_wrong", "@jump_offscreen" and
// "@jump_off_cloud".
//
// The character stands facing the viewer: it is a flat picture of its letter, and turning it
// about the vertical axis would show the letter mirrored (a b would read as a d).
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Vector3.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Animation;
class Animator;
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine
class Game;

class Cloud : public engine::Component, public engine::IPointerDownHandler {
public:
    /// Prefix of the character's clip names.
    static inline const std::string CHARACTER = "character_";
    /// Folder of the character templates, one per letter.
    static inline const std::string CHARACTER_FOLDER = "Prefabs/CloudGameCharacters/";
    static inline const std::string CLIP_IDLE = "@idle";
    static inline const std::string CLIP_WAVE = "@wave";
    static inline const std::string CLIP_WRONG = "@cloud_wrong";
    static inline const std::string CLIP_JUMP_OFFSCREEN = "@jump_offscreen";
    static inline const std::string CLIP_JUMP_OFF_CLOUD = "@jump_off_cloud";
    /// Animator triggers of the rainbow and the lightning.
    static inline const std::string TRIGGER_RAINBOW = "ShowRainbow";
    static inline const std::string TRIGGER_LIGHTNING = "ShowLightning";

    /// Raised when the cloud has been tapped and its character shown: the cloud and whether it
    /// carries the game's letter.
    engine::Event<Cloud*, bool> SelectedEvent;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::SpriteRenderer> cloudNormal;
    /// Shown while the cloud is lit.
    engine::Ref<engine::SpriteRenderer> cloudGlow;
    /// The storm picture of a wrong cloud.
    engine::Ref<engine::SpriteRenderer> cloudDark;
    /// The letter, hidden until the cloud is chosen.
    engine::Ref<engine::SpriteRenderer> cloudLetter;
    engine::Ref<engine::Animator> rainbowAnimator;
    engine::Ref<engine::Animator> lightningAnimator;
    /// Seconds: base duration of the lighting and choice tweens.
    float selectionAnimDuration = 0.4f;
    /// Seconds a lit cloud stays lit.
    float selectionPauseDuration = 0.6f;
    /// Local z of the character on the cloud (behind the cloud's pictures).
    float characterZ = 0.5f;

    // --- State ---------------------------------------------------------------------------------
    std::string letter;
    /// The cloud carries the game's letter.
    bool choosenOne = false;
    engine::Ref<engine::Collider2D> hitCollider;
    engine::Ref<engine::GameObject> characterGo;
    engine::Ref<engine::Animation> characterAnimation;
    engine::TemplatePtr characterPrefab;
    /// Local scale at creation, and the swollen scale of a lit cloud (+0.1 in x and y).
    engine::Vector3 initialScale = engine::Vector3::one();
    engine::Vector3 selectedScale = engine::Vector3::one();
    /// Taps count only while set (and while the rounds' cycle runs).
    bool isInteractive = false;

    /// Gives the cloud its letter and role: the object's name gets "_" + letter, and "_True" for
    /// the right cloud; the character template and the letter picture are looked up. A missing
    /// picture or template is an error naming the letter; the cloud still plays without it.
    /// The game is not used.
    void Init(Game* game, bool isCorrect, const std::string& cloudLetterName);
    /// characterPrefab from CHARACTER_FOLDER + letter.
    void LoadCharacter();
    /// On: speaks its letter (unless cloudClickedOnSkipAudio), glows and swells, holds, settles.
    /// Off: settles back quickly; a cloud at rest is left alone. Cancels the cloud's tweens first.
    void ToggleOnState(bool isOn, bool cloudClickedOnSkipAudio);
    /// The letter's sound or name, when forced or on the right cloud.
    void PlayLetterSound(bool force);
    /// Another cloud was chosen: stops this cloud's letter if it is the one playing.
    void OtherCloudSelected();
    void SetInteractive(bool value) { isInteractive = value; }
    /// The character pops up; SelectedEvent follows.
    void ShowCharacter();
    /// Builds the character on the cloud, playing its idle clip.
    void InstantiatePrefab();
    /// Rainbow (right) or storm (wrong), and the letter revealed.
    void CloudSelected(bool isCorrect);
    /// After a won round: the character jumps up out of the screen and is destroyed.
    void AnimateCharacterJumpingOffScreen(float duration, float positionOffset, float delay);
    /// After the last round: the character jumps down, in front of the clouds after depthDelay,
    /// hidden after completeDelay (seconds).
    void AnimateCharacterBackToGround(float depthDelay, float completeDelay);
    /// Puts the cloud's pictures, rainbow and lightning behind the character.
    void SendCloudsToBack();

    /// "character_" + letter + suffix.
    std::string ClipName(const std::string& suffix) const { return CHARACTER + letter + suffix; }
    /// The tap has been taken (the tap area is off).
    bool WasTapped() const { return tapped_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayClip(const std::string& suffix);
    void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    /// A tween of a picture's alpha, bound to the cloud's object, from its alpha now.
    void FadeTo(const engine::Ref<engine::SpriteRenderer>& renderer, float to, float seconds, float delay,
                bool easeOutQuad);

    bool tapped_ = false;
};
