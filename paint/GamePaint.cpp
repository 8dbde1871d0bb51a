/*
 * Runs one letter's colouring game by reacting to events from a canvas and from the area that
 * measures it. Init loads the pictures and hands the letter's rectangle to the measuring area,
 * while OnEnable connects the handlers through which strokes and percentages arrive. Stroke
 * handlers start and stop the repeating letter; OnPaintTarget decides on completion and sets
 * isComplete, which keeps the ending from running twice. Control then passes through the
 * completion cue's finished event and a delay to GameComplete.
 */
#include "paint/GamePaint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "characters/BodyAnimation.h"
#include "characters/NewCharacterManager.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SoundHandle.h"
#include "engine/Tween.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintCanvasTargetArea.h"
#include "paint/PaintGallery.h"

namespace {

/// Shortest wait between two repeats of the letter, seconds: a zero delay must not repeat it
/// every frame.
constexpr float MIN_SOUND_DELAY = 0.1f;

/// A rectangle that covers no pixel (its far edge lies before its near one).
constexpr engine::Rect NOTHING{0, 0, -1, -1};

/// "sound" or "name" from the saved settings; letter sounds when no settings are registered.
std::string LetterModeWord() {
    const SaveGameData* saved = Globals::CurrentSavedData();
    return saved ? saved->GetLetterNameOrSound() : "sound";
}

engine::SpriteRef ToRef(const engine::SpritePtr& sprite) {
    engine::SpriteRef ref;
    if (!sprite) return ref;
    ref.texture = sprite->texture();
    const engine::Rect r = sprite->rect();
    // A sprite's rect has its origin at the texture's bottom-left; a SpriteRef counts rows from
    // the top.
    const float textureHeight = sprite->texture() ? static_cast<float>(sprite->texture()->height()) : 0;
    // In a texture 256 pixels high, a rect with y 10 and height 100 ends 110 pixels from the
    // bottom, so it starts at row 256 - 110 = 146 from the top.
    ref.rect = {r.x, textureHeight - (r.y + r.height), r.width, r.height};
    ref.pivot = sprite->pivot();
    ref.pixelsPerUnit = sprite->pixelsPerUnit();
    return ref;
}

}  // namespace

// Without saved settings the answer is false and painting stays silent, whereas LetterModeWord
// falls back to a usable word.
bool GamePaint::PaintSoundsOn() {
    const SaveGameData* saved = Globals::CurrentSavedData();
    return saved && saved->PlayPaintSounds() == 1;
}

// Only unreadable entries yield NOTHING. A readable rectangle comes back unchanged even after an
// error is logged, because PaintCanvasTargetArea clips it to the canvas when it counts pixels.
engine::Rect GamePaint::TargetRect(const std::string& letter, int canvasWidth, int canvasHeight) {
    const engine::JsonValue entry = Globals::Config[Globals::GAME_PAINT][letter];
    auto fail = [&](const std::string& why) {
        Debug::LogError("[GamePaint] The \"paint\" rectangle of the letter '" + letter + "' " + why +
                        "; the picture cannot be completed.");
        return NOTHING;
    };
    if (entry.IsNull()) return fail("is missing");
    if (!entry.IsArray() || entry.Count() < 4) return fail("needs four numbers [x, y, width, height]");
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const engine::JsonValue v = entry[i];
        // Infinity and NaN are refused before AsInt, as they have no whole-number value.
        if (!v.IsNumber() || !std::isfinite(v.AsFloat()))
            return fail("has " + (v.Dump().empty() ? std::string("nothing") : v.Dump()) +
                        " where a number belongs");
        values[i] = v.AsInt();
    }
    const engine::Rect rect{static_cast<float>(values[0]), static_cast<float>(values[1]),
                            static_cast<float>(values[2]), static_cast<float>(values[3])};
    // Measured as given, over what of it lies on the canvas.
    if (values[2] < 0 || values[3] < 0) {
        // The range to measure then ends before it starts and holds no pixel, so the percentage
        // stays at 0.
        Debug::LogError("[GamePaint] The \"paint\" rectangle of the letter '" + letter +
                        "' has a negative size (" + entry.Dump() + "); the picture cannot be completed.");
    } else if (rect.x < 0 || rect.y < 0 || rect.x + rect.width >= static_cast<float>(canvasWidth) ||
               rect.y + rect.height >= static_cast<float>(canvasHeight)) {
        // Touching the canvas size already counts as outside, because measuring includes both
        // edges: x 0 with width 100 covers columns 0 to 100, one too many for a 100-pixel canvas,
        // while width 99 just fits. Without a canvas Init passes 0 x 0, so a rectangle of
        // non-negative size always ends up here.
        Debug::LogError("[GamePaint] The \"paint\" rectangle of the letter '" + letter + "' " + entry.Dump() +
                        " reaches outside the " + std::to_string(canvasWidth) + " x " +
                        std::to_string(canvasHeight) + " canvas; only its part on the canvas is measured.");
    }
    return rect;
}

// --- Enabled and disabled ---------------------------------------------------------------------

void GamePaint::OnEnable() {
    Subscribe();
    isComplete = false;
    playPaintSound = PaintSoundsOn();
}

void GamePaint::OnDisable() {
    StopProgress();
    Unsubscribe();
}

void GamePaint::Subscribe() {
    // Removed first, so enabling twice never subscribes twice.
    Unsubscribe();
    if (auto* target = paintTarget.get()) target->PercentCompleteEvent.Add(this, &GamePaint::OnPaintTarget);
    if (auto* canvas = paintCanvas.get()) {
        canvas->PaintStartEvent.Add(this, &GamePaint::OnPaintStart);
        canvas->PaintEndEvent.Add(this, &GamePaint::OnPaintEnd);
    }
}

void GamePaint::Unsubscribe() {
    if (auto* target = paintTarget.get())
        target->PercentCompleteEvent.Remove(this, &GamePaint::OnPaintTarget);
    if (auto* canvas = paintCanvas.get()) {
        canvas->PaintStartEvent.Remove(this, &GamePaint::OnPaintStart);
        canvas->PaintEndEvent.Remove(this, &GamePaint::OnPaintEnd);
    }
}

// Ends only the timed check. The target also measures when a stroke ends, through the canvas's
// event, and that goes on; this is why OnPaintTarget removes its handler as well.
void GamePaint::StopProgress() {
    if (auto* target = paintTarget.get()) target->StopChecking();
}

// --- Game -------------------------------------------------------------------------------------

void GamePaint::Init(const std::string& letter) {
    Game::Init(letter);

    const std::string colourPath = COLOUR_PATH + letter, outlinePath = OUTLINE_PATH + letter;
    dynamicColorSprite = engine::Resources::LoadSprite(colourPath);
    dynamicOutlineSprite = engine::Resources::LoadSprite(outlinePath);
    if (!dynamicColorSprite)
        Debug::LogError(
            "[GamePaint] The 'colorSprite' image was not loaded from resources correctly. Check their "
            "path: " +
            colourPath);
    if (!dynamicOutlineSprite)
        Debug::LogError(
            "[GamePaint] The 'outlineSprite' image was not loaded from resources correctly. Check their "
            "path: " +
            outlinePath);
    if (auto* colour = colorSpriteRenderer.get()) colour->sprite = ToRef(dynamicColorSprite);
    if (auto* outline = outlineSpriteRenderer.get()) outline->sprite = ToRef(dynamicOutlineSprite);
    if (auto* reveal = revealSpriteRenderer.get()) {
        reveal->sprite = ToRef(dynamicColorSprite);
        // Alpha 0 is the starting point of the fade in OnPaintTarget, which also switches the
        // object back on.
        reveal->color = {1, 1, 1, 0};
        reveal->gameObject()->SetActive(false);
    }

    const auto* canvas = paintCanvas.get();
    const engine::Rect rect = TargetRect(letter, canvas ? canvas->Width() : 0, canvas ? canvas->Height() : 0);
    // Starts the timed measuring, so percentages can arrive from here on; the renderers are set up
    // before it.
    if (auto* target = paintTarget.get()) target->Init(rect);

    GameReady();
}

// Cancels the delayed calls tied to this object, so that a pending GameComplete or
// TransitionOutComplete does not fire once the game has stopped. OnDestroy calls this too, so its
// steps must bear repetition.
void GamePaint::StopGame() {
    engine::Tween::Cancel(gameObject());
    StopProgress();
    Unsubscribe();
    engine::Resources::UnloadUnusedAssets();
}

void GamePaint::TransitionInComplete() {
    engine::AudioManager::Instance().Play(characterLetter + "_start_picture");
    Game::TransitionInComplete();
}

void GamePaint::TransitionOut(const GameTransitionData&) {
    engine::AudioManager::Instance().Play(soundNameFrameUp);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(THROW_TRIGGER);
    // Looked up, never created: a game run on its own has no manager.
    if (Manager* manager = Manager::Existing())
        if (NewCharacterManager* characters = manager->CharacterManager.get())
            if (engine::GameObject* character = characters->CurrentCharacterGO())
                if (auto* body = character->GetComponent<BodyAnimation>())
                    body->Play(Enums::CharacterAnimations::Frame_Throw, Enums::GameState::Interactive);
    // The delayed call checks this reference when it fires, since the game may be gone by the end
    // of the wait.
    engine::Ref<GamePaint> self = this;
    engine::Tween::DelayedCall(gameObject(), transitionOutDelay, [self] {
        if (GamePaint* game = self.get()) game->TransitionOutComplete();
    });
}

// --- Painting ---------------------------------------------------------------------------------

void GamePaint::OnPaintStart() {
    // A stroke begun after completion starts no loop; one already running is left for OnPaintEnd
    // to stop.
    if (isComplete) return;
    isPainting = true;
    playPaintSound = PaintSoundsOn();
    if (!playPaintSound) return;
    // Keeps at most one PaintSound loop alive; a leftover one would repeat the letter on top of
    // the new one.
    StopAllCoroutines();
    StartCoroutine(PaintSound());
}

engine::Routine GamePaint::PaintSound() {
    // The setting is read again before every repeat: turned off, the letter stops at once.
    while (isPainting && PaintSoundsOn()) {
        Globals::PlayLetterSoundOrName(characterLetter);
        co_await engine::WaitForSeconds{std::max(paintingLetterSoundDelay, MIN_SOUND_DELAY)};
    }
}

// Has no isComplete test, because a loop started before completion must still end when the finger
// lifts. Clearing isPainting alone would leave that loop suspended until its delay ran out.
void GamePaint::OnPaintEnd() {
    isPainting = false;
    StopAllCoroutines();
}

void GamePaint::OnPaintTarget(int percent) {
    // The percentage was cut to a whole number when measured: 89.9 arrives as 89 and misses a
    // target of 90.
    if (isComplete || percent < targetPercentage) return;
    StopProgress();
    if (auto* target = paintTarget.get())
        target->PercentCompleteEvent.Remove(this, &GamePaint::OnPaintTarget);
    isComplete = true;

    if (auto* reveal = revealSpriteRenderer.get()) {
        reveal->gameObject()->SetActive(true);
        engine::Tween::Alpha(reveal->gameObject(), 1, revealSeconds).SetEase(engine::EaseType::EaseOutSine);
    }
    ShowCongratulationsParticles();
    // For the letter "b" in name mode the cue is "b_picture_complete_name". The handle is kept in
    // a member so that OnSoundFinished and OnDestroy can detach the handler.
    gameCompleteSound = engine::AudioManager::Instance().PlayWithHandle(
        characterLetter + "_picture_complete_" + LetterModeWord());
    gameCompleteSound->FinishedEvent.Add(this, &GamePaint::OnSoundFinished);
    SaveGameCompleteStatus();
    if (saveToGallery) SaveToGallery();
}

void GamePaint::SaveToGallery() {
    const auto* canvas = paintCanvas.get();
    if (!canvas || !canvas->CanvasTexture()) return;
    // The strokes as they are now; later strokes go on painting the canvas itself.
    const engine::Texture& live = *canvas->CanvasTexture();
    auto coverage = std::make_shared<engine::Texture>(live.width(), live.height(), "gallery coverage");
    // Equal width and height give both textures the same byte count, which this copy relies on.
    std::memcpy(coverage->mutableData(), live.data(), live.byteSize());
    auto texture = [](const engine::SpritePtr& s) { return s ? s->texture() : nullptr; };
    PaintGallery::Save(characterLetter, texture(dynamicColorSprite), coverage, texture(dynamicOutlineSprite),
                       paperColor);
}

void GamePaint::OnSoundFinished() {
    // Detached first, so the cue schedules completion only once.
    if (gameCompleteSound) gameCompleteSound->FinishedEvent.Remove(this, &GamePaint::OnSoundFinished);
    engine::Ref<GamePaint> self = this;
    engine::Tween::DelayedCall(gameObject(), pauseAtEnd, [self] {
        if (GamePaint* game = self.get()) game->GameComplete();
    });
}

void GamePaint::OnDestroy() {
    // The handle is shared and may outlive this object, so the handler is removed before the
    // handle is dropped.
    if (gameCompleteSound) gameCompleteSound->FinishedEvent.Remove(this, &GamePaint::OnSoundFinished);
    gameCompleteSound.reset();
    // Released before StopGame, so that this object no longer holds the pictures when unused
    // assets are unloaded.
    dynamicColorSprite.reset();
    dynamicOutlineSprite.reset();
    StopAllCoroutines();
    StopGame();
}
