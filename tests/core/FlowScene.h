#pragma once
// A small main scene for the game-flow tests: the application manager with its transition
// manager, the main camera with its controller, and a UI manager with a loading wheel; plus the
// four mini-game scenes, each a GameRoot hosting a ProbeGame with its own camera, and the
// letters' sound-group templates.
//
// The character row is left out (CharacterManager stays unset): the flow then plays the letter
// of the last mini-game chosen, which is what these tests choose.
#include <functional>
#include <string>
#include <vector>

#include "core/CameraController.h"
#include "core/Game.h"
#include "core/GameRoot.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/UIManager.h"

namespace flow_test {

/// A mini-game that is ready as soon as it is initialised and records the steps it is given.
class ProbeGame : public Game {
public:
    std::vector<std::string> steps;
    bool readyOnInit = true;

    void Init(const std::string& letter) override {
        Game::Init(letter);
        steps.push_back("Init:" + letter);
        if (readyOnInit) GameReady();
    }
    void StartGame() override { steps.push_back("Start"); }
    void StopGame() override { steps.push_back("Stop"); }
    /// Won: the progress is reported first, then the completion, as every game must.
    void Win() {
        SaveGameCompleteStatus();
        GameComplete();
    }
};

/// Adds its cues to the audio manager's sound groups while it exists, as a letter's sound-group
/// template does.
class SoundGroupProbe : public engine::Component {
public:
    std::vector<std::string> cues;
    void Awake() override { engine::AudioManager::Instance().AddSoundGroups(cues); }
    void OnDestroy() override { engine::AudioManager::Instance().RemoveSoundGroups(cues); }
};

/// The cue a letter's sound-group template adds.
inline std::string LetterCue(const std::string& letter) {
    return letter + "_start_probe";
}

/// Registers "Game1_Bubbles" … "Game4_Clouds" and the 26 sound-group templates while it exists.
class MiniGameScenes {
public:
    /// Where each game's camera stands in its scene.
    static constexpr float GAME_CAMERA_Y = 0;

    MiniGameScenes() {
        for (int id = 1; id <= 4; ++id) {
            engine::SceneManager::RegisterScene(Globals::LevelNames[static_cast<size_t>(id - 1)],
                                                {.build = [id] { Build(id); }});
        }
        for (const std::string& letter : Globals::ALPHABET_ARR) {
            engine::Resources::RegisterTemplate(Path(letter), [letter](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create("SoundGroups_" + letter, parent);
                go->AddComponent<SoundGroupProbe>()->cues = {LetterCue(letter)};
                return go;
            });
        }
    }
    ~MiniGameScenes() {
        for (const std::string& scene : Globals::LevelNames) engine::SceneManager::UnregisterScene(scene);
        for (const std::string& letter : Globals::ALPHABET_ARR)
            engine::Resources::UnregisterTemplate(Path(letter));
    }
    MiniGameScenes(const MiniGameScenes&) = delete;
    MiniGameScenes& operator=(const MiniGameScenes&) = delete;

    static std::string Path(const std::string& letter) {
        return "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter;
    }

private:
    static void Build(int id) {
        engine::GameObject* root = engine::GameObject::Create("GameRoot");
        engine::GameObject* gameGo = engine::GameObject::Create("Game", root->transform());
        auto* game = gameGo->AddComponent<ProbeGame>();
        game->id = id;
        engine::GameObject* cameraGo = engine::GameObject::Create("GameCamera", gameGo->transform());
        cameraGo->transform()->SetPosition({0, GAME_CAMERA_Y, -10});
        game->gameCamera = cameraGo->AddComponent<engine::Camera>();
        root->AddComponent<GameRoot>()->game = game;
    }
};

/// The main scene's flow objects, built in one build scope (so every Awake sees every field).
struct MainScene {
    Manager* manager = nullptr;
    GameTransitionManager* transitions = nullptr;
    CameraController* camera = nullptr;
    UIManager* ui = nullptr;
    engine::GameObject* loadingWheel = nullptr;

    /// `configure` runs inside the build, before any Awake.
    explicit MainScene(const std::function<void(MainScene&)>& configure = {}) {
        engine::Engine& e = engine::Engine::Current();
        e.BeginBuild();
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->transform()->SetPosition({0, 0, -10});
        cameraGo->AddComponent<engine::Camera>();
        camera = cameraGo->AddComponent<CameraController>();

        engine::GameObject* managerGo = engine::GameObject::Create("Manager");
        transitions = managerGo->AddComponent<GameTransitionManager>();
        manager = managerGo->AddComponent<Manager>();
        manager->CameraController = camera;

        engine::GameObject* uiGo = engine::GameObject::Create("UI");
        ui = uiGo->AddComponent<UIManager>();
        loadingWheel = engine::GameObject::Create("LoadingWheel", uiGo->transform());
        ui->loadingWheel = loadingWheel;

        if (configure) configure(*this);
        e.EndBuild();
    }
};

/// The running mini-game, or null.
inline ProbeGame* RunningGame() {
    return engine::GameObject::FindObjectOfType<ProbeGame>();
}

}  // namespace flow_test
