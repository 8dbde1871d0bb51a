#include "minigames/clouds/Cloud.h"

#include <memory>

#include "core/Debug.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/clouds/CloudRound.h"
#include "minigames/clouds/GameClouds.h"

using engine::Vector3;

namespace {
/// The swell of a lit cloud, added to its scale in x and y.
constexpr float SWELL = 0.1f;
/// Switching off: the glow fades and the scale settles this fast (seconds).
constexpr float OFF_GLOW_SECONDS = 0.2f;
constexpr float OFF_SCALE_SECONDS = 0.3f;
/// The character on a chosen cloud: its size, where it ends and how fast it gets there.
constexpr float CHARACTER_SCALE = 1.3f;
constexpr float RIGHT_CHARACTER_Y = 0.9f;
constexpr float WRONG_CHARACTER_Y = 0.45f;
constexpr float CHARACTER_RISE_SECONDS = 0.8f;
/// Delays (seconds) of the rainbow and the lightning after the choice.
constexpr float RAINBOW_DELAY = 0.2f;
constexpr float LIGHTNING_DELAY = 0.1f;
/// The storm: the normal picture fades out this fast under the dark one.
constexpr float NORMAL_FADE_SECONDS = 0.2f;
/// The letter's reveal.
constexpr float LETTER_REVEAL_DELAY = 0.3f;
constexpr float LETTER_REVEAL_SECONDS = 0.6f;
/// The character brought in front of the clouds after the last round.
constexpr float FRONT_Z = -5;
/// Sorting orders of SendCloudsToBack: everything of the cloud under the character's own
/// (which start at 0).
constexpr int BACK_NORMAL = -5;
constexpr int BACK_GLOW = -4;
constexpr int BACK_DARK = -4;
constexpr int BACK_LETTER = -2;
constexpr int BACK_EFFECTS = -10;

/// What a renderer draws for a loaded sprite: its texture, rect (counted from the top row, as
/// renderers count), pivot and density.
engine::SpriteRef RefOf(const engine::Sprite& sprite) {
    engine::SpriteRef ref;
    ref.texture = sprite.texture();
    ref.pivot = sprite.pivot();
    ref.pixelsPerUnit = sprite.pixelsPerUnit();
    if (const engine::TexturePtr& texture = sprite.texture()) {
        const engine::Rect r = sprite.rect();
        const auto height = static_cast<float>(texture->height());
        const bool whole =
            r.x == 0 && r.y == 0 && r.width == static_cast<float>(texture->width()) && r.height == height;
        if (!whole) ref.rect = {r.x, height - (r.y + r.height), r.width, r.height};
    }
    return ref;
}

void SetOrders(engine::GameObject* go, int order) {
    if (!go) return;
    for (engine::SpriteRenderer* renderer : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->sortingOrder = order;
}
}  // namespace

// --- Creation ---------------------------------------------------------------------------------

void Cloud::Awake() {
    hitCollider = GetComponent<engine::Collider2D>();
    initialScale = transform()->localScale();
    selectedScale = initialScale + Vector3{SWELL, SWELL, 0};
    SetAlpha(cloudGlow.get(), 0);
    SetAlpha(cloudDark.get(), 0);
    SetAlpha(cloudLetter.get(), 0);
    if (engine::Animator* rainbow = rainbowAnimator.get()) rainbow->gameObject()->SetActive(false);
    if (engine::Animator* lightning = lightningAnimator.get()) lightning->gameObject()->SetActive(false);
}

void Cloud::Init(Game*, bool isCorrect, const std::string& cloudLetterName) {
    letter = cloudLetterName;
    choosenOne = isCorrect;
    gameObject()->SetName(gameObject()->name() + "_" + letter + (isCorrect ? "_True" : ""));
    LoadCharacter();

    const engine::SpritePtr* picture = nullptr;
    for (const engine::SpritePtr& sprite : GameClouds::LetterSprites)
        if (sprite && sprite->name() == letter) {
            picture = &sprite;
            break;
        }
    if (picture) {
        if (engine::SpriteRenderer* renderer = cloudLetter.get()) renderer->sprite = RefOf(**picture);
    } else {
        Debug::LogError("[Cloud] No letter picture for '" + letter + "' in \"" +
                        GameClouds::LETTER_SPRITES_FOLDER + "\"; the cloud keeps the picture it has.");
    }
    // The round makes it non-interactive again until its cycle starts.
    isInteractive = true;
}

void Cloud::LoadCharacter() {
    characterPrefab = engine::Resources::LoadTemplate(CHARACTER_FOLDER + letter);
    if (!characterPrefab)
        Debug::LogError("[Cloud] No character template for '" + letter + "' at \"" + CHARACTER_FOLDER +
                        letter + "\"; the cloud is chosen without a character.");
}

// --- Lighting ---------------------------------------------------------------------------------

void Cloud::ToggleOnState(bool isOn, bool cloudClickedOnSkipAudio) {
    engine::GameObject* go = gameObject();
    engine::Tween::Cancel(go);
    const float d = selectionAnimDuration;
    if (isOn) {
        if (!cloudClickedOnSkipAudio) PlayLetterSound(true);
        FadeTo(cloudGlow, 1, d * 0.8f, 0, true);
        engine::Ref<Cloud> self = this;
        engine::Tween::Scale(go, selectedScale, d)
            .SetEase(engine::EaseType::EaseOutBack)
            .SetOnComplete([self] {
                Cloud* cloud = self.get();
                if (!cloud) return;
                engine::Tween::DelayedCall(cloud->gameObject(), cloud->selectionPauseDuration, [self] {
                    Cloud* c = self.get();
                    if (!c) return;
                    c->FadeTo(c->cloudGlow, 0, c->selectionAnimDuration, 0, true);
                    engine::Tween::Scale(c->gameObject(), c->initialScale, c->selectionAnimDuration * 2)
                        .SetEase(engine::EaseType::EaseOutBack);
                });
            });
        return;
    }
    // A cloud at rest has nothing to settle.
    if (transform()->localScale() == initialScale) return;
    FadeTo(cloudGlow, 0, OFF_GLOW_SECONDS, 0, true);
    engine::Tween::Scale(go, initialScale, OFF_SCALE_SECONDS).SetEase(engine::EaseType::EaseOutBack);
}

void Cloud::PlayLetterSound(bool force) {
    if (force || choosenOne) Globals::PlayLetterSoundOrName(letter);
}

void Cloud::OtherCloudSelected() {
    Globals::StopLetterSoundOrName(letter);
}

// --- Choosing ---------------------------------------------------------------------------------

void Cloud::OnPointerDown(engine::PointerEventData&) {
    // Several fingers in one frame: the first takes the tap and turns the tap area off.
    if (!isInteractive || !CloudRound::IsRunning() || tapped_) return;
    tapped_ = true;
    if (engine::Collider2D* collider = hitCollider.get()) collider->SetEnabled(false);
    ShowCharacter();
}

void Cloud::InstantiatePrefab() {
    if (!characterPrefab) return;
    // Built straight under the cloud, facing the viewer (see the header), at (0, 0, characterZ).
    engine::GameObject* character = characterPrefab->Instantiate(transform());
    if (!character) return;
    character->transform()->SetLocalRotation(engine::Quaternion::identity());
    character->transform()->SetLocalPosition({0, 0, characterZ});
    character->transform()->SetLocalScale({CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
    characterGo = character;
    characterAnimation = character->GetComponent<engine::Animation>();
    PlayClip(CLIP_IDLE);
}

void Cloud::ShowCharacter() {
    InstantiatePrefab();
    if (engine::GameObject* character = characterGo.get()) {
        if (choosenOne) {
            engine::Ref<Cloud> self = this;
            engine::Tween::MoveLocalY(character, RIGHT_CHARACTER_Y, CHARACTER_RISE_SECONDS)
                .SetEase(engine::EaseType::EaseOutBack)
                .SetOnComplete([self] {
                    if (Cloud* cloud = self.get()) cloud->PlayClip(CLIP_WAVE);
                });
        } else {
            engine::Tween::MoveLocal(character, {0, WRONG_CHARACTER_Y, characterZ}, CHARACTER_RISE_SECONDS)
                .SetEase(engine::EaseType::EaseOutBack);
            PlayClip(CLIP_WRONG);
        }
    }
    SelectedEvent.Raise(this, choosenOne);
}

void Cloud::CloudSelected(bool isCorrect) {
    // The rainbow and the lightning wait on unbound calls: cancelling the cloud's tweens leaves
    // them in place. The handle keeps them from reaching a cloud that has gone.
    engine::Ref<Cloud> self = this;
    if (isCorrect) {
        engine::Tween::DelayedCall(RAINBOW_DELAY, [self] {
            Cloud* cloud = self.get();
            if (!cloud) return;
            if (engine::Animator* rainbow = cloud->rainbowAnimator.get()) {
                rainbow->gameObject()->SetActive(true);
                rainbow->SetTrigger(TRIGGER_RAINBOW);
            }
        });
    } else {
        const float d = selectionAnimDuration * 0.8f;
        FadeTo(cloudDark, 1, d, 0, true);
        FadeTo(cloudNormal, 0, NORMAL_FADE_SECONDS, d, false);
        engine::Tween::DelayedCall(LIGHTNING_DELAY, [self] {
            Cloud* cloud = self.get();
            if (!cloud) return;
            if (engine::Animator* lightning = cloud->lightningAnimator.get()) {
                lightning->gameObject()->SetActive(true);
                lightning->SetTrigger(TRIGGER_LIGHTNING);
            }
        });
    }
    FadeTo(cloudLetter, 1, LETTER_REVEAL_SECONDS, LETTER_REVEAL_DELAY, true);
}

// --- After a won round ------------------------------------------------------------------------

void Cloud::AnimateCharacterJumpingOffScreen(float duration, float positionOffset, float delay) {
    engine::GameObject* character = characterGo.get();
    if (!character) return;
    const float to = character->transform()->position().y + positionOffset;
    engine::Tween::MoveLocalY(character, to, duration).SetDelay(delay).SetDestroyOnComplete();
    PlayClip(CLIP_JUMP_OFFSCREEN);
}

void Cloud::AnimateCharacterBackToGround(float depthDelay, float completeDelay) {
    PlayClip(CLIP_JUMP_OFF_CLOUD);
    engine::Ref<Cloud> self = this;
    engine::Tween::DelayedCall(gameObject(), depthDelay, [self] {
        Cloud* cloud = self.get();
        if (!cloud) return;
        if (engine::GameObject* character = cloud->characterGo.get()) {
            const Vector3 at = character->transform()->localPosition();
            character->transform()->SetLocalPosition({at.x, at.y, FRONT_Z});
        }
        cloud->SendCloudsToBack();
    });
    engine::Tween::DelayedCall(gameObject(), completeDelay, [self] {
        if (Cloud* cloud = self.get())
            if (engine::GameObject* character = cloud->characterGo.get()) character->SetActive(false);
    });
}

void Cloud::SendCloudsToBack() {
    if (engine::SpriteRenderer* r = cloudNormal.get()) r->sortingOrder = BACK_NORMAL;
    if (engine::SpriteRenderer* r = cloudGlow.get()) r->sortingOrder = BACK_GLOW;
    if (engine::SpriteRenderer* r = cloudDark.get()) r->sortingOrder = BACK_DARK;
    if (engine::SpriteRenderer* r = cloudLetter.get()) r->sortingOrder = BACK_LETTER;
    if (engine::Animator* rainbow = rainbowAnimator.get()) SetOrders(rainbow->gameObject(), BACK_EFFECTS);
    if (engine::Animator* lightning = lightningAnimator.get())
        SetOrders(lightning->gameObject(), BACK_EFFECTS);
}

// --- Helpers ----------------------------------------------------------------------------------

void Cloud::PlayClip(const std::string& suffix) {
    if (engine::Animation* player = characterAnimation.get()) player->Play(ClipName(suffix));
}

void Cloud::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->SetAlpha(alpha);
}

void Cloud::FadeTo(const engine::Ref<engine::SpriteRenderer>& renderer, float to, float seconds, float delay,
                   bool easeOutQuad) {
    if (!renderer) return;
    // Bound to the cloud's own object, so cancelling the cloud's tweens ends the fades too; the
    // start alpha is read when the fade starts.
    auto from = std::make_shared<float>(0);
    engine::Ref<engine::SpriteRenderer> target = renderer;
    engine::TweenDescr fade = engine::Tween::Value(gameObject(), 0.0f, 1.0f, seconds,
                                                   [target, from, to](float t) {
                                                       if (engine::SpriteRenderer* r = target.get())
                                                           r->SetAlpha(*from + (to - *from) * t);
                                                   })
                                  .SetDelay(delay)
                                  .SetOnStart([target, from] {
                                      if (engine::SpriteRenderer* r = target.get()) *from = r->GetAlpha();
                                  });
    if (easeOutQuad) fade.SetEase(engine::EaseType::EaseOutQuad);
}

// --- Ending -----------------------------------------------------------------------------------

void Cloud::OnDisable() {
    // A hidden round keeps no characters.
    if (engine::GameObject* character = characterGo.get()) engine::Object::Destroy(character);
    characterGo = nullptr;
    characterAnimation = nullptr;
}

void Cloud::OnDestroy() {
    engine::Tween::Cancel(gameObject());
    characterPrefab.reset();
}
