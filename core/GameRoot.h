#pragma once
// GameRoot: the host of one mini-game scene. At creation it loads the letter's sound groups
// (they exist while the root does) and initialises its game for the current letter; it passes
// the game's ready, completion-status and completion reports on to the application manager.
// Without a manager (shutdown, or a mini-game scene run on its own) a ready game starts at once.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class Game;
class Manager;
struct GameTransitionData;

namespace engine {
class GameObject;
}

class GameRoot : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The scene's mini-game.
    engine::Ref<::Game> game;
    /// Resource folder of the sound-group templates.
    std::string soundGameObjectPath = "Prefabs/SoundGroups/";
    /// File-name prefix of the sound-group templates.
    std::string soundGamePrefix = "DynamicSoundGroupCreator_";

    // --- State ---------------------------------------------------------------------------------
    /// The application manager, or null.
    engine::Ref<Manager> manager;
    /// The letter's sound-group instance.
    engine::Ref<engine::GameObject> soundGroupGO;

    ::Game* Game() const { return game.get(); }
    /// The game's id; 0 without a game.
    int GameId() const;

    void StartGame();
    void StopGame();
    void TransitionIn(const GameTransitionData& data);
    void TransitionOut(const GameTransitionData& data);

    void OnGameReady();
    void OnGameComplete();
    void OnGameCompleteStatus();

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadSoundGroups(const std::string& letter);
    void Unsubscribe();
};
