#pragma once
// A small main scene for the character tests: the camera with its controller, the application
// manager, the UI manager with a loading wheel, the character manager with its swipe detector and
// song mode, the loader holding 26 small characters "a".."z", and the rising letter.
//
// Every character carries Body, BodyAnimation, BodyInteraction and a box collider; its Animation
// sits on the child "<letter>_rig", so its clips are "a_rig@idle", "a_rig@song", ...
// The same builder is registered as the templates "Prefabs/Characters/" + letter, and a four-button
// game-selection display as GAME_SELECT_PATH.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "support/Harness.h"

class Body;
class BodyAnimation;
class BodyInteraction;
class CameraController;
class CharacterDynamicLoader;
class GameButton;
class GameSelectUI;
class Manager;
class NewCharacterManager;
class RisingLetter;
class SaveGameData;
class SongModeWrapper;
class SwipeDetector;
class UIManager;

namespace engine {
class Camera;
}

namespace chars_test {

inline constexpr const char* GAME_SELECT_PATH = "Test/CharacterGameSelect";
inline constexpr const char* LETTERS_PATH = "Test/RisingLetters";
inline constexpr const char* SOUND_POP = "test_pop";
inline constexpr const char* SOUND_APPEAR = "test_appear";
/// Camera placement that frames "a"; character i is framed at x = 7 × i.
inline constexpr float CAMERA_Y = 1.0f;
inline constexpr float CAMERA_Z = -10.0f;

struct CharacterOptions {
    /// Seconds of every "<letter>@song" clip.
    float songSeconds = 10;
    /// Letters whose body has no song clip.
    std::set<std::string> withoutSongClip = {};
    /// Letters whose template builds nothing (a failed load).
    std::set<std::string> brokenTemplates = {};
};

/// Builds one character "letter" under `parent` at local x = 7 × its index, turned 180° about y.
engine::GameObject* BuildCharacter(const std::string& letter, engine::Transform* parent,
                                   const CharacterOptions& options);
/// The four-button display: GameSelectUI on the root, buttons "Button1".."Button4", each with
/// children "Star" (Image), "Glow" (Image) and "Sparkles" (ParticleSystem).
engine::GameObject* BuildGameSelect(engine::Transform* parent);
/// Registers GAME_SELECT_PATH, LETTERS_PATH and "Prefabs/Characters/a".."z".
void RegisterTemplates(const CharacterOptions& options);

struct World {
    explicit World(testing_support::Harness& harness, CharacterOptions options = {});
    ~World();

    testing_support::Harness& h;
    CharacterOptions options;

    engine::Camera* camera = nullptr;
    CameraController* cameraController = nullptr;
    Manager* manager = nullptr;
    UIManager* ui = nullptr;
    engine::GameObject* loadingWheel = nullptr;
    NewCharacterManager* characters = nullptr;
    CharacterDynamicLoader* loader = nullptr;
    SwipeDetector* swipe = nullptr;
    SongModeWrapper* song = nullptr;
    RisingLetter* rising = nullptr;

    /// Recorded raises of the character manager's events.
    int charactersReady = 0;
    int allCharactersLoaded = 0;
    std::vector<float> songModeComplete;

    SaveGameData& Saved() const;
    /// The slot of a letter (null while unloaded).
    engine::GameObject* Character(const std::string& letter) const;
    Body* BodyOf(const std::string& letter) const;
    BodyAnimation* AnimationOf(const std::string& letter) const;
    /// The live game-selection display of a letter's character, or null.
    GameSelectUI* DisplayOf(const std::string& letter) const;
    /// Letters whose slot is filled, in alphabet order, as one string ("abcdef").
    std::string LoadedLetters() const;
    /// Marks games 1..4 of the letter finished.
    void CompleteLetter(const std::string& letter) const;
    float CameraX() const;
    bool WheelShown() const;
};

/// Screen point of a world point through the world's camera.
engine::Vector2 ScreenPointOf(const engine::Camera& camera, engine::Vector3 world);

}  // namespace chars_test
