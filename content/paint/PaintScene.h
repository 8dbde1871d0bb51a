#pragma once
// PaintScene: the authored "Game2_Paint" scene — every scene value of the paint game in one
// place — with its pictures (PaintArt) and layout (PaintLayout).
//
// The game's world stands far to the left of the character row (x = WORLD_X), on a layer of its
// own that only the game's camera draws; the canvas is on the layer "PaintCanvas", which the
// canvas's ray test looks at. A wooden picture frame drops in from above as the camera slides in
// ("frame_down", which says the letter as it lands), hangs still while the child colours
// ("frame_hold"), and is thrown up and away on "TriggerThrow" ("frame_throw") while the
// character plays its throw.
//
// Inside the frame, from the back: the paper; the colour picture, shown through the canvas as a
// mask (where the child has painted, with the strokes' soft edges); the outline on top; the
// whole colour picture, faded in over everything at completion; the frame's border.
//
// Hierarchy (object names are what scripts look for):
//   Game2_Paint              GameRoot
//     GameCamera             Camera (orthographic, over the main camera), PaintLayout
//     FrameHolder            placed by PaintLayout
//       PictureFrame         GamePaint, Animation, Animator, AnimatorPaintSounds
//         Paper, ColourPicture, Outline, Reveal (inactive until complete), Border
//         PaintCanvas        PaintCanvas, PaintCanvasIsMask, PaintCanvasTargetArea
//       CongratsParticles    ParticleSystem, CongratulationStarParticles (inactive until won)
#include <string>

#include "core/GameTransitionData.h"

namespace engine {
class Transform;
}
class GamePaint;

class PaintScene {
public:
    static inline const std::string SCENE = "Game2_Paint";
    static inline const std::string LAYER_NAME = "Paint";
    static inline const std::string CANVAS_LAYER_NAME = "PaintCanvas";

    /// World x of the game's world and its camera.
    static constexpr float WORLD_X = -2500;
    /// Texture pixels per world unit of the pictures and the canvas: the picture is 10.24 by
    /// 7.68 units.
    static constexpr float PIXELS_PER_UNIT = 100;
    /// Pixels the brush must move before it stamps again: a fifteenth of its size, so a quick
    /// stroke is still one smooth band.
    static constexpr int BRUSH_SPACING = 6;
    /// Seconds between repeats of the letter while the finger is down.
    static constexpr float LETTER_REPEAT_SECONDS = 2.5f;
    /// Seconds from the throw's start to the end of the way out: the frame is gone by then.
    static constexpr float TRANSITION_OUT_DELAY = 1.0f;

    /// Clip names and the frame's trigger.
    static inline const std::string CLIP_DOWN = "frame_down";
    static inline const std::string CLIP_HOLD = "frame_hold";
    static inline const std::string CLIP_THROW = "frame_throw";

    /// Cues of the paint game (the letter's own lines come with its sound groups).
    static inline const std::string SOUND_FRAME_UP = "paint_frame_lift";
    static inline const std::string SOUND_UP = "paint_frame_whoosh_up";
    static inline const std::string SOUND_DOWN = "paint_frame_whoosh_down";
    static inline const std::string SOUND_GAME_END = "game_end";

    /// Registers the scene and its pictures, and supplies the mini-game table's row of game 2.
    static void Register();
    /// The two layers of the game (named on the first free layers from 9 on).
    static int Layer();
    static int CanvasLayer();
    /// The way in and out for game 2: the character catches its frame first, then the main
    /// camera climbs while the game's camera slides up from below; on the way out the frame is
    /// thrown up and away (GamePaint) while the main camera comes back down.
    static GameTransitionData TransitionData();

    /// The game's objects without the host root, under `parent` (null: roots of the scene being
    /// built). Call inside a build scope; returns the game.
    static GamePaint* BuildGame(engine::Transform* parent);
    /// The whole scene: BuildGame under a GameRoot.
    static void Build();
};

/// The content registration's entry: PaintScene::Register().
void RegisterPaintScene();
