#pragma once
// GamePaint: the colouring-in mini-game. The letter's picture is shown as an outline; wherever
// the child's finger passes, the colour picture shows through the paint canvas (the canvas is
// its mask). While the finger is down the letter's sound or name repeats, when the parents'
// paint-sounds setting is on. Once the painted share of the letter's rectangle reaches
// targetPercentage, the whole colour picture fades in, the celebration plays, the game is saved,
// the painted picture goes into the gallery, the completion line plays, and pauseAtEnd after it
// ends the game reports completion. Leaving throws the picture frame off ("TriggerThrow") while
// the character plays its throw.
//
// Life: Init (letter) loads the pictures, starts measuring the letter's rectangle (config
// "paint" → letter → [x, y, width, height], canvas pixels from the bottom-left) and reports
// ready → the host slides the camera in → TransitionInComplete plays the intro line → painting.
// Completion can come while the finger is still down (the 1.5 s check): the letter keeps
// repeating until the finger lifts. Later strokes still paint but start no sound and change
// nothing.
//
// The paint-sounds setting and the letter-mode word are read from the saved settings each time
// they are used, so a change takes effect at once.
//
// Bad data never stops the game: a missing picture logs its error and shows nothing; a missing
// or malformed rectangle logs an error naming the letter and measures only what lies inside the
// canvas (nothing, for a rectangle that cannot be read), so the game can always be left with
// back.
#include <memory>
#include <string>

#include "core/Game.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace engine {
class SoundHandle;
class SpriteRenderer;
}  // namespace engine
namespace Marrowind::Paint {
class PaintCanvas;
class PaintCanvasTargetArea;
}  // namespace Marrowind::Paint

class GamePaint : public Game {
public:
    static inline const std::string COLOUR_PATH = "Textures/paint_images/glimcolour_";
    static inline const std::string OUTLINE_PATH = "Textures/paint_images/glimoutline_";
    static inline const std::string THROW_TRIGGER = "TriggerThrow";

    // --- Scene values --------------------------------------------------------------------------
    /// The canvas, in mask mode.
    engine::Ref<Marrowind::Paint::PaintCanvas> paintCanvas;
    /// The progress area on the canvas's object.
    engine::Ref<Marrowind::Paint::PaintCanvasTargetArea> paintTarget;
    /// Percent of the letter's rectangle that completes the game.
    int targetPercentage = 90;
    /// Shows the colour picture through the canvas.
    engine::Ref<engine::SpriteRenderer> colorSpriteRenderer;
    /// Shows the outline picture.
    engine::Ref<engine::SpriteRenderer> outlineSpriteRenderer;
    /// Shows the whole colour picture at completion.
    engine::Ref<engine::SpriteRenderer> revealSpriteRenderer;
    /// Seconds from the start of the leaving animation to the end of the way out.
    float transitionOutDelay = 1;
    /// Seconds between repeats of the letter while painting.
    float paintingLetterSoundDelay = 2;
    /// Cue played when the game is left.
    std::string soundNameFrameUp;
    /// Seconds between the end of the completion cue and completion.
    float pauseAtEnd = 1;
    /// Seconds of the whole picture's fade in at completion.
    float revealSeconds = 0.3f;
    /// Put the painted picture into the gallery when it is completed.
    bool saveToGallery = true;
    /// What the picture is painted on (the frame's paper), for the gallery's copy.
    engine::Color paperColor = engine::Color::white();

    // --- State ---------------------------------------------------------------------------------
    bool isComplete = false;
    /// The finger is down on the canvas.
    bool isPainting = false;
    engine::SpritePtr dynamicColorSprite;
    engine::SpritePtr dynamicOutlineSprite;
    std::shared_ptr<engine::SoundHandle> gameCompleteSound;
    /// The paint-sounds setting as last read (it is read again at every stroke).
    bool playPaintSound = false;

    /// The letter's rectangle as read from the configuration; nothing (a rectangle covering no
    /// pixel) when it could not be read. Errors name the letter.
    static engine::Rect TargetRect(const std::string& letter, int canvasWidth, int canvasHeight);

    // --- Game ----------------------------------------------------------------------------------
    void Init(const std::string& letter) override;
    void StartGame() override {}
    void StopGame() override;
    void TransitionInComplete() override;
    void TransitionOut(const GameTransitionData& transitionData) override;

    // --- Handlers ------------------------------------------------------------------------------
    void OnPaintTarget(int percent);
    void OnPaintStart();
    void OnPaintEnd();
    void OnSoundFinished();
    /// Repeats the letter while the finger is down.
    engine::Routine PaintSound();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void StopProgress();
    void SaveToGallery();
    /// The saved PlayPaintSounds equals 1.
    static bool PaintSoundsOn();
};
