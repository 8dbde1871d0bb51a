#pragma once
// Globals: the game's shared constants, the two documents read at start-up (the per-letter game
// configuration and the user-facing copy) and the operations that play a letter's spoken cue.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/JsonValue.h"
#include "engine/PlayOptions.h"

namespace engine {
class SoundHandle;
}
class SaveGameData;

class Globals {
public:
    static inline const std::string GAME_BUBBLES = "bubbles";
    static inline const std::string GAME_PAINT = "paint";
    static inline const std::string GAME_FAVORITES = "favorites";
    static inline const std::string GAME_CLOUDS = "clouds";
    static inline const std::string ALPHABET = "alphabet";
    static inline const std::string HEAR_LETTER_NAMES = "settings_hear_letter_names";
    static inline const std::string IS_MUTE = "settings_is_mute";
    static inline const std::string AUTOPLAY_CHARACTERS = "settings_autoplay_characters";
    static inline const std::string PLAY_PAINT_SOUNDS = "settings_play_paint_sounds";

    static const std::array<std::string, 26> ALPHABET_ARR;
    /// Scene names by game id − 1 (from MiniGameTable); the part after the first six characters
    /// is the game's label.
    static const std::vector<std::string> LevelNames;
    static constexpr engine::Color colorAlphaZero{1, 1, 1, 0};
    static constexpr engine::Color colorAlphaDefault{1, 1, 1, 1};

    static inline const std::string CONFIG_PATH = "Data/config.json";
    static inline const std::string COPY_PATH = "Data/copy.json";

    /// Root of config.json / copy.json; empty until loaded.
    static inline engine::JsonValue Config;
    static inline engine::JsonValue Copy;
    static inline std::string storeGlimmerkinAndroid;
    static inline std::string storeGlimmerkinIos;

    /// Loads and parses "Data/config.json" into Config and returns it. A missing or unparsable
    /// document logs an error and leaves Config empty; LastDocumentError() says why.
    static engine::JsonValue LoadConfig();
    static engine::JsonValue LoadCopy();
    /// Why the last LoadConfig/LoadCopy failed, naming the file and, for a parse error, the line
    /// and column; empty after a success.
    static const std::string& LastDocumentError();
    /// Reads both documents without storing them: the start-up check before any scene runs.
    /// Returns the first problem, or nullopt when both are readable.
    static std::optional<std::string> CheckDocuments();

    /// Plays letter + "_letter_" + word + "1" and keeps its handle as the last letter cue.
    static void PlayLetterSoundOrName(const std::string& letter, const engine::PlayOptions& options = {});
    /// Stops the last letter cue if it is that letter's cue; another letter's cue keeps playing.
    static void StopLetterSoundOrName(const std::string& letter);
    /// Starts "az_letter_" + word + "_" + letter; null without a manager or saved data.
    static std::shared_ptr<engine::SoundHandle> PlaySongSoundOrName(const std::string& letter);
    /// A uniformly drawn letter "a".."z" (a new clock-seeded generator per call).
    static std::string RandomLetter();
    /// A uniformly drawn pitch in [0.99, 1.01].
    static float RandomPitch();

    /// The saved settings the cue operations read: the application manager registers its saved
    /// data here while it exists. Without it the cue operations do nothing.
    static void SetSavedDataSource(std::function<SaveGameData*()> source);
    static SaveGameData* CurrentSavedData();
    /// Forgets the documents, the source and the last letter cue (between test runs).
    static void Reset();

private:
    static engine::JsonValue LoadDocument(const std::string& path, engine::JsonValue& into);
};
