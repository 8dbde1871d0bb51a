#pragma once
// GameTransitionData: the timing of one mini-game's way in and way out. The transition manager
// holds four, one per game id (entry id − 1). All times in seconds, heights in world units.
#include <string>

struct GameTransitionData {
    /// Label of the entry ("Bubbles", ...).
    std::string name;
    /// The main camera stays where it is for this game.
    bool SkipCameraAnimation = false;
    /// Duration of the way in, for the main camera and the game's camera.
    float DurationUp = 1;
    /// Wait before the way in.
    float DelayUp = 0;
    /// Duration of the way out.
    float DurationDown = 1;
    /// Wait before the way out.
    float DelayDown = 0;
    /// Wait of the pan cue after DelayUp.
    float panSoundUpDelay = 0;
    /// Wait of the pan cue after DelayDown.
    float panSoundDownDelay = 0;
    /// Height the main camera moves to on the way in.
    float CameraVerticalOffset = 0;
    /// Degrees. Carried for the scene's sake; the transitions keep the camera's rotation.
    float CameraRotation = 0;
    /// Height from which the game's camera slides in and to which it slides out.
    float GameStartOffsetY = 0;
};
