#pragma once
// MainSceneDriver: the game's "main" scene run headless for the benchmarks, set up as a headless
// run of the game sets it up (the shipped resources, every registration of Content, an engine
// driven on virtual time with 1/60 s frames), with the few moves a benchmark makes on it: play
// from the title screen through the pointer input, run frames until something holds.
//
// Differences from the game, on purpose: stored preferences live in memory (no file is written,
// progress starts empty) and every cue lasts 1 s (no speech is synthesised; cue lengths only
// pace the flow). Header-only: each bench/*.cpp is its own program.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "characters/CharacterDynamicLoader.h"
#include "characters/NewCharacterManager.h"
#include "content/Content.h"
#include "content/MainScene.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/DataPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StoredPreferences.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "ui/TitleScreen.h"
#include "ui/UIManager.h"

namespace bench_support {

/// Prints the message and ends the program: a benchmark whose scene did not get where it had to
/// would measure something else.
[[noreturn]] inline void Abort(const std::string& message) {
    std::fprintf(stderr, "bench: %s\n", message.c_str());
    std::exit(1);
}

class MainSceneDriver {
public:
    static constexpr float FRAME_SECONDS = engine::FRAME_SECONDS;

    /// Screen size in pixels; `beforeScene` runs once the engine exists, before the scene is built
    /// (to install a text renderer, say). Loads "main"; aborts when the shipped documents cannot be
    /// read or the scene lacks its managers.
    MainSceneDriver(int screenWidth, int screenHeight, const std::function<void()>& beforeScene = {})
        : engine_({.seed = 1}), clock_(FRAME_SECONDS) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        engine::Resources::SetResourceRoot(engine::DataPaths::ResourceDir().string());
        if (auto problem = Globals::CheckDocuments()) Abort(*problem);
        engine::StoredPreferences::Install(engine::PlayerPrefs::OpenInMemory());
        engine::AudioManager::Install(
            std::make_unique<headless::HeadlessAudio>([](const std::string&) { return 1.0; }, nullptr));
        engine::Screen::SetResolution(screenWidth, screenHeight);
        if (beforeScene) beforeScene();
        Content::RegisterAll();
        engine::SceneManager::LoadScene(MainScene::NAME);

        manager = engine::GameObject::FindObjectOfType<Manager>(true);
        ui = engine::GameObject::FindObjectOfType<UIManager>(true);
        characters = engine::GameObject::FindObjectOfType<NewCharacterManager>(true);
        title = engine::GameObject::FindObjectOfType<TitleScreen>(true);
        loader = characters ? characters->characterDynamicLoader.get() : nullptr;
        if (!manager || !ui || !characters || !title || !loader)
            Abort("the main scene lacks a manager, the UI, the title screen or the character row");
    }

    engine::Engine& engine() { return engine_; }

    void RunFrames(int n) { clock_.RunFrames(engine_, n); }
    void RunFor(double seconds) { clock_.RunFor(engine_, seconds); }
    /// Runs frames until `pred` holds; aborts with `what` when it does not within `timeout` s.
    void RunUntil(const std::function<bool()>& pred, double timeout, const char* what) {
        if (!clock_.RunUntil(engine_, pred, timeout)) Abort(std::string("timed out waiting for ") + what);
    }

    /// A finger down at the centre of the UI element, one frame, the finger up, one frame.
    void Tap(const engine::Component* uiElement) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(uiElement->transform());
        if (!rect) Abort("tapped something that is not a UI element");
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::InputFeed::PointerDown(0, at);
        RunFrames(1);
        engine::InputFeed::PointerUp(0, at);
        RunFrames(1);
    }

    /// Presses the title's interactive play button once it takes touches and runs until the camera
    /// has arrived at "a".
    void EnterInteractiveMode() {
        RunUntil(
            [this] {
                const engine::Button* play = title->btnGame.get();
                const auto* image = play ? play->gameObject()->GetComponent<engine::Image>() : nullptr;
                return image && image->raycastTarget && play->gameObject()->activeInHierarchy();
            },
            6, "the title's play button");
        int ready = 0;
        const auto id = characters->ActionCharactersReady.Add([&ready] { ++ready; });
        Tap(title->btnGame.get());
        RunUntil([&ready] { return ready > 0; }, 6, "the camera to arrive at \"a\"");
        characters->ActionCharactersReady.Remove(id);
        if (manager->GameState() != Enums::GameState::Interactive) Abort("interactive mode did not start");
    }

    /// One character to the right along the row (a swipe), run until the camera has arrived and the
    /// row is interactive again.
    void MoveRight() {
        int ready = 0;
        const auto id = characters->ActionCharactersReady.Add([&ready] { ++ready; });
        characters->UserInteraction(Enums::Direction::Right);
        RunUntil([&ready] { return ready > 0; }, 6, "the camera to arrive at the next character");
        characters->ActionCharactersReady.Remove(id);
    }

    Manager* manager = nullptr;
    UIManager* ui = nullptr;
    NewCharacterManager* characters = nullptr;
    CharacterDynamicLoader* loader = nullptr;
    TitleScreen* title = nullptr;

private:
    engine::Engine engine_;
    headless::HeadlessClock clock_;
};

}  // namespace bench_support
