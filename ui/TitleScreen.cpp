/*
 * Runs the title screen as a chain of timed tweens: animation in, touch enabled, repeated pulses,
 * then animation out and the chosen mode. Per-element tweens belong to each element's own object,
 * while the steps that link the phases are delayed calls on the screen's object. Cancelling the
 * screen's object therefore stops the chain without touching the elements, and each phase cancels
 * both kinds before starting its own. The parents button runs separately, on a named Invoke that
 * can be cancelled by name.
 */
#include "ui/TitleScreen.h"

#include "characters/RisingLetter.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "trailers/TrailerButton.h"

namespace {

/// Lead of the animation in while the first-time flag is set, and otherwise.
constexpr float FIRST_LEAD = 0.5f;
constexpr float LATER_LEAD = 0.1f;
/// Start of each element's animation in after the logo's, seconds.
constexpr float GAME_BUTTON_OFFSET = 0.4f;
constexpr float SONG_BUTTON_OFFSET = 0.6f;
constexpr float PARENTS_BUTTON_OFFSET = 0.8f;
constexpr float TRAILER_BUTTON_OFFSET = 1.0f;
/// The element-shown cue follows the start of an element's animation by this much.
constexpr float APPEAR_CUE_DELAY = 0.05f;
/// Wait between the buttons becoming touchable and the first pulse.
constexpr float PULSE_LEAD = 0.4f;
// Length of one direction of the pulse; growing and shrinking back take 0.6 s together.
constexpr float PULSE_SECONDS = 0.3f;
// Equal to PULSE_SECONDS, so the song button starts to grow just as the game button reaches its
// peak.
constexpr float PULSE_SONG_OFFSET = 0.3f;
// Counted from the start of one pulse to the start of the next. Both buttons are done after 0.9 s,
// so pulses do not overlap unless this is cut below that.
constexpr float PULSE_INTERVAL = 6;
const engine::Vector3 PULSE_SCALE{1.1f, 1.1f, 1};
/// The image fades in and out over this share of the scale's duration.
constexpr float FADE_SHARE = 0.8f;

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

// Gives null for a missing component and for one whose transform is no RectTransform. Such entries
// stay in animatedElements as null, and the loops over it skip them.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

engine::Image* ImageOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

void Play(const std::string& cue) {
    if (!cue.empty()) engine::AudioManager::Instance().Play(cue);
}

}  // namespace

// Without a manager this is false, so the normal animations and delays apply.
bool TitleScreen::DevMode() const {
    const Manager* manager = Manager::Existing();
    return manager && manager->DevMode;
}

// ---- Steps of the screen ----------------------------------------------------------------------

void TitleScreen::Awake() {
    // Built here because OnEnable walks this list; were it still empty, no element would be reset
    // or hidden before the animation in.
    animatedElements = {RectOf(logoDynamic.get()), RectOf(btnSong.get()),    RectOf(btnGame.get()),
                        RectOf(btnParents.get()),  RectOf(btnTrailer.get()), RectOf(btnPlayV1.get())};
    ToggleButtonEnabled(false);

    if (engine::Image* logo = logoDynamic.get(); logo && !logoZorbly.empty()) {
        logo->transform()->SetLocalPosition({0, static_cast<float>(logoZorblyPosY), 0});
        // If the picture cannot be loaded, the logo keeps the sprite it has, though it has already
        // been moved.
        if (engine::TexturePtr picture = engine::Resources::LoadTexture("Textures/" + logoZorbly)) {
            engine::SpriteRef whole;  // the whole picture, centred
            whole.texture = picture;
            logo->sprite = whole;
            // Must follow the sprite assignment, since the size is taken from the new picture.
            logo->SetNativeSize();
        }
    }
}

void TitleScreen::Start() {
    if (engine::GameObject* spare = ObjectOf(btnPlayV1.get())) spare->SetActive(false);
    // The cue name is copied into the call, which then needs nothing from the screen. As the call
    // is tied to the screen's object, an animation out within introDelay cancels the cue.
    std::string cue = soundMenuInit;
    engine::Tween::DelayedCall(gameObject(), introDelay, [cue] { Play(cue); });
}

void TitleScreen::OnEnable() {
    engine::GC::Collect();
    if (engine::GameObject* a = characterA.get()) a->transform()->SetLocalPosition(characterAStartPos);
    if (engine::GameObject* b = characterB.get()) b->transform()->SetLocalPosition(characterBStartPos);
    if (engine::GameObject* tapA = buttonCharacterA.get()) tapA->SetActive(false);
    if (engine::GameObject* tapB = buttonCharacterB.get()) tapB->SetActive(false);

    if (!DevMode()) {
        AnimateIn();
        return;
    }
    // DevMode skips the entrance: running tweens are stopped first, or they would overwrite the
    // full scale and opacity set here.
    for (const auto& element : animatedElements) {
        engine::RectTransform* rect = element.get();
        if (!rect) continue;
        engine::Tween::Cancel(rect->gameObject());
        rect->SetLocalScale(engine::Vector3::one());
        if (engine::Image* image = ImageOf(rect->gameObject())) image->SetAlpha(1);
    }
}

void TitleScreen::OnDisable() {
    StopAllCoroutines();
    // A hold still pending belongs to this showing of the title: the parents area must not open
    // over the game screen (the release may never reach a button that is gone).
    CancelInvoke("ActivateParents");
    ToggleButtonEnabled(false);
    if (engine::GameObject* a = characterA.get()) a->SetActive(false);
    if (engine::GameObject* b = characterB.get()) b->SetActive(false);
}

void TitleScreen::OnDestroy() {
    CancelInvoke();
}

// Works on the image's raycastTarget, so a button without an Image is passed over. The spare
// button is not in the list.
void TitleScreen::ToggleButtonEnabled(bool value) {
    for (const engine::Ref<engine::Button>& button : {btnGame, btnSong, btnParents, btnTrailer})
        if (engine::Image* image = ImageOf(ObjectOf(button.get()))) image->raycastTarget = value;
}

// ---- Animations -------------------------------------------------------------------------------

void TitleScreen::AnimateIn() {
    // Ends the delayed calls of an earlier showing; a leftover PulseButtons would otherwise keep
    // rescheduling itself beside the new chain.
    engine::Tween::Cancel(gameObject());
    const float d = firstTime_ ? FIRST_LEAD : LATER_LEAD;

    for (const auto& element : animatedElements) {
        engine::RectTransform* rect = element.get();
        if (!rect) continue;
        // A pulse or an animation out still running on the element would fight the new one.
        engine::Tween::Cancel(rect->gameObject());
        // The whole list is hidden here, but bringIn is called for five elements only, so the
        // spare button stays at zero scale.
        rect->SetLocalScale(engine::Vector3::zero());
        if (engine::Image* image = ImageOf(rect->gameObject())) image->SetAlpha(0);
    }

    const std::string appearCue = soundMenuItemAppear;
    // With a 0.5 s lead the logo starts at 0.5 s, the game button at 0.9, song at 1.1, parents at
    // 1.3 and trailer at 1.5. Each fade takes 0.4 s of the 0.5 s scaling, so an element is opaque
    // before it settles.
    auto bringIn = [&](const engine::Component* element, float delay) {
        engine::GameObject* go = ObjectOf(element);
        if (!go) return;
        engine::Tween::Scale(go, engine::Vector3::one(), durationIn)
            .SetDelay(delay)
            .SetEase(engine::EaseType::EaseOutBack);
        engine::Tween::Alpha(go, 1, FADE_SHARE * durationIn)
            .SetDelay(delay)
            .SetEase(engine::EaseType::EaseOutSine);
        engine::Tween::DelayedCall(delay + APPEAR_CUE_DELAY, [appearCue] { Play(appearCue); });
    };
    bringIn(logoDynamic.get(), d);
    bringIn(btnGame.get(), d + GAME_BUTTON_OFFSET);
    bringIn(btnSong.get(), d + SONG_BUTTON_OFFSET);
    bringIn(btnParents.get(), d + PARENTS_BUTTON_OFFSET);
    bringIn(btnTrailer.get(), d + TRAILER_BUTTON_OFFSET);

    engine::Ref<TitleScreen> self = this;
    // The trailer button starts last, so its end marks the end of the entrance: 0.5 + 1.0 + 0.5 =
    // 2.0 s. The first pulse follows at 2.4 s. A larger offset on another button would have to be
    // used here instead.
    const float allIn = d + TRAILER_BUTTON_OFFSET + durationIn;
    engine::Tween::DelayedCall(gameObject(), allIn, [self] {
        if (TitleScreen* screen = self.get()) screen->ToggleButtonEnabled(true);
    });
    engine::Tween::DelayedCall(gameObject(), allIn + PULSE_LEAD, [self] {
        if (TitleScreen* screen = self.get()) screen->PulseButtons();
    });
}

void TitleScreen::PulseButtons() {
    if (engine::GameObject* game = ObjectOf(btnGame.get()))
        engine::Tween::Scale(game, PULSE_SCALE, PULSE_SECONDS)
            .SetEase(engine::EaseType::EaseOutQuad)
            .SetLoopPingPong(1);
    if (engine::GameObject* song = ObjectOf(btnSong.get()))
        engine::Tween::Scale(song, PULSE_SCALE, PULSE_SECONDS)
            .SetDelay(PULSE_SONG_OFFSET)
            .SetEase(engine::EaseType::EaseOutQuad)
            .SetLoopPingPong(1);
    engine::Ref<TitleScreen> self = this;
    // Each pulse books the next one on the screen's object, so the loop runs until AnimateIn or
    // AnimateOut cancels that object's calls.
    engine::Tween::DelayedCall(gameObject(), PULSE_INTERVAL, [self] {
        if (TitleScreen* screen = self.get()) screen->PulseButtons();
    });
}

void TitleScreen::AnimateOut() {
    ToggleButtonEnabled(false);
    if (TrailerButton* trailer = btnTrailerNew.get()) trailer->Hide();
    // Stops the pulse loop and a pending enabling of the buttons, which would make them touchable
    // again during the exit.
    engine::Tween::Cancel(gameObject());

    for (const auto& element : animatedElements) {
        engine::RectTransform* rect = element.get();
        if (!rect) continue;
        engine::GameObject* go = rect->gameObject();
        // Drawn separately for each element, between 0 and durationOutRandom, so they leave in no
        // fixed order.
        const float delay = engine::Random::Range(0.0f, 1.0f) * durationOutRandom;
        // A pulse still running would bring the button back to full size after it has gone.
        engine::Tween::Cancel(go);
        engine::Tween::Scale(go, {0, 0, 1}, durationOut)
            .SetDelay(delay)
            .SetEase(engine::EaseType::EaseOutSine);
        engine::Tween::Alpha(go, 0, FADE_SHARE * durationOut)
            .SetDelay(delay)
            .SetEase(engine::EaseType::EaseOutSine);
    }
}

// ---- Presses ----------------------------------------------------------------------------------

void TitleScreen::OnClickGame() {
    PressPlay(soundMenuPlayBtn, Enums::GameState::Interactive);
}

void TitleScreen::OnClickSong() {
    PressPlay(soundMenuSingBtn, Enums::GameState::Song);
}

void TitleScreen::PressPlay(const std::string& modeCue, Enums::GameState mode) {
    ToggleButtonEnabled(false);
    CancelInvoke("ActivateParents");  // a mode is chosen: a hold on the parents button ends here
    Play(soundPop);
    Play(modeCue);
    // Must come before DispatchMode: AnimateOut cancels the delayed calls on this object and would
    // take the dispatch with them.
    AnimateOut();
    // The longest possible exit: a random start of up to 0.2 s plus 0.4 s of scaling gives 0.6 s
    // with the defaults.
    DispatchMode(mode, durationOut + durationOutRandom);
}

void TitleScreen::DispatchMode(Enums::GameState mode, float delay) {
    engine::Ref<TitleScreen> self = this;
    engine::Tween::DelayedCall(gameObject(), DevMode() ? 0.0f : delay, [self, mode] {
        if (TitleScreen* screen = self.get()) screen->PlayClickEvent.Raise(mode);
    });
}

void TitleScreen::OnGrownUpsPress() {
    // Restarts the countdown on a repeated press, so two presses never leave two calls pending.
    // With the 2 s default, letting go after 1.5 s opens nothing, while a full hold fires without
    // waiting for the release.
    CancelInvoke("ActivateParents");
    Invoke("ActivateParents", parentsHoldDuration, [this] { ActivateParents(); });
}

void TitleScreen::OnGrownUpsRelease() {
    CancelInvoke("ActivateParents");
}

void TitleScreen::ActivateParents() {
    Play(soundPop);
    ParentsClickEvent.Raise();
}

void TitleScreen::OnClickCharacterA() {
    if (Manager* manager = Manager::Existing())
        if (RisingLetter* letter = manager->RisingLetter.get()) letter->CreateLetter("a");
}

void TitleScreen::OnClickCharacterB() {
    // This handler asks for the letter "z", despite the B in its name.
    if (Manager* manager = Manager::Existing())
        if (RisingLetter* letter = manager->RisingLetter.get()) letter->CreateLetter("z");
}
