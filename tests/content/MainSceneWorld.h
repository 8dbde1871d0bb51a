#pragma once
// The real main scene in a headless harness: every registration of Content, the scene loaded
// as the game loads it, and the few moves a test makes on it — a tap at a UI element's centre
// through the engine's pointer input, frames until a condition holds.
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "support/Harness.h"

class GameScreen;
class Manager;
class NewCharacterManager;
class TitleScreen;
class UIManager;

namespace engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace engine

namespace content_test {

struct MainSceneWorld {
    /// Registers the content and loads "main" (with the harness's cues all one second long).
    explicit MainSceneWorld(testing_support::Harness& harness);
    ~MainSceneWorld();

    testing_support::Harness& h;
    Manager* manager = nullptr;
    UIManager* ui = nullptr;
    NewCharacterManager* characters = nullptr;
    TitleScreen* title = nullptr;
    GameScreen* game = nullptr;

    /// The centre of a UI element in screen pixels (its rectangle's corners under its canvas).
    static engine::Vector2 ScreenCentre(const engine::Component* uiElement);
    /// A finger down at `screen`, one frame, the finger up, one frame.
    void Tap(engine::Vector2 screen);
    void Tap(const engine::Component* uiElement) { Tap(ScreenCentre(uiElement)); }

    /// Warnings and errors logged so far, one per line, for failure messages.
    std::string Problems() const;
    size_t ProblemCount() const;

    /// The title's buttons take touches once the last element has come in.
    bool TitleTouchable() const;
    /// Plays from the title screen (the interactive play button) until the camera has arrived
    /// at the current character; false when it did not happen within `timeout` seconds.
    bool EnterInteractiveMode(double timeout = 6);
};

}  // namespace content_test
