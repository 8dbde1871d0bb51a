/*
 * Keeps one progress string per letter and four settings in the stored preferences, with in-memory
 * copies only of the settings. InitSavedGameData must run before those copies reflect the store,
 * as they start from fixed defaults. Each setter changes its field and the store together and
 * saves at once. SaveGameComplete reads a letter's string through GetSavedDataForCharacter, marks
 * one position, saves, and reports to AnalyticsHelper when that finishes the letter, which leads
 * on to CheckIfAllCharactersComplete.
 */
#include "core/SaveGameData.h"

#include <algorithm>
#include <cctype>

#include "core/AnalyticsHelper.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/MiniGameTable.h"
#include "engine/StoredPreferences.h"

namespace {

/// One position per mini-game of the table in a stored progress string ("0000" for four).
size_t GameCount() {
    return static_cast<size_t>(MiniGameTable::Count());
}

std::string NoGamesFinished() {
    return std::string(GameCount(), '0');
}

engine::PlayerPrefs& Store() {
    return engine::StoredPreferences::Get();
}

// The size test comes first, so a string shorter than the game count is never read past its end.
bool Finished(const std::string& progress, size_t index) {
    return index < progress.size() && progress[index] >= '1' && progress[index] <= '9';
}

const char* NOT_IN_ALPHABET = "[LoadSaveGameData] CharacterLetter is not in the alphabet: ";
const char* INVALID_GAME_ID = "[LoadSaveGameData] The gameId is invalid, make sure it does not start at 0:";
}  // namespace

SaveGameData::SaveGameData() {
    for (size_t i = 0; i < alphabetArray.size(); ++i) alphabetArray[i] = Globals::ALPHABET_ARR[i];
}

void SaveGameData::Init() {
    InitSavedGameData();
}

std::string SaveGameData::Key(const std::string& letter) {
    return Globals::ALPHABET + "_" + letter;
}

bool SaveGameData::IsLetter(const std::string& letter) const {
    return std::find(alphabetArray.begin(), alphabetArray.end(), letter) != alphabetArray.end();
}

void SaveGameData::InitSavedGameData() {
    auto& store = Store();
    // Only absent keys are filled, so progress from earlier runs survives. A key that holds an
    // empty string stays as it is; GetSavedDataForCharacter reads it as no games finished.
    for (const auto& letter : alphabetArray)
        if (!store.HasKey(Key(letter))) store.SetString(Key(letter), NoGamesFinished());

    if (store.HasKey(Globals::IS_MUTE)) {
        isMute = store.GetInt(Globals::IS_MUTE) == 1;
    } else {
        store.SetInt(Globals::IS_MUTE, 0);
        isMute = false;
    }
    if (store.HasKey(Globals::HEAR_LETTER_NAMES)) {
        // The setter writes the value back, so a stored number other than 0 or 1 becomes 0 here,
        // whereas the mute branch above leaves such a number in the store.
        SetHearLetterNames(store.GetInt(Globals::HEAR_LETTER_NAMES) == 1);
    } else {
        store.SetInt(Globals::HEAR_LETTER_NAMES, 0);
        SetHearLetterNames(false);
    }
    if (store.HasKey(Globals::AUTOPLAY_CHARACTERS)) {
        autoPlayCharacters = store.GetInt(Globals::AUTOPLAY_CHARACTERS);
    } else {
        store.SetInt(Globals::AUTOPLAY_CHARACTERS, 1);
        autoPlayCharacters = 1;
    }
    if (store.HasKey(Globals::PLAY_PAINT_SOUNDS)) {
        playPaintSounds = store.GetInt(Globals::PLAY_PAINT_SOUNDS);
    } else {
        store.SetInt(Globals::PLAY_PAINT_SOUNDS, 1);
        playPaintSounds = 1;
    }
    store.Save();
}

void SaveGameData::SetIsMute(bool value) {
    isMute = value;
    Store().SetInt(Globals::IS_MUTE, value ? 1 : 0);
    Store().Save();
}

void SaveGameData::SetHearLetterNames(bool value) {
    hearLetterNames = value;
    Store().SetInt(Globals::HEAR_LETTER_NAMES, value ? 1 : 0);
    Store().Save();
}

void SaveGameData::SetAutoPlayCharacters(int value) {
    autoPlayCharacters = value;
    Store().SetInt(Globals::AUTOPLAY_CHARACTERS, value);
    Store().Save();
}

void SaveGameData::SetPlayPaintSounds(int value) {
    playPaintSounds = value;
    Store().SetInt(Globals::PLAY_PAINT_SOUNDS, value);
    Store().Save();
}

std::string SaveGameData::GetLetterNameOrSound() const {
    return hearLetterNames ? "name" : "sound";
}

std::string SaveGameData::GetSavedDataForCharacter(const std::string& characterLetter) const {
    auto& store = Store();
    std::string key = Key(characterLetter);
    if (store.HasKey(key)) {
        std::string value = store.GetString(key);
        if (!value.empty()) return value;
    }
    return NoGamesFinished();
}

bool SaveGameData::IsComplete(const std::string& progress) {
    // Characters past the game count are ignored: with four games, "11110" is complete and "1101"
    // is not.
    for (size_t i = 0; i < GameCount(); ++i)
        if (!Finished(progress, i)) return false;
    return true;
}

void SaveGameData::SaveGameComplete(const std::string& characterLetter, int gameId) {
    std::string letter = characterLetter;
    // std::tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned char parameter.
    std::transform(letter.begin(), letter.end(), letter.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!IsLetter(letter)) {
        Debug::LogWarning(NOT_IN_ALPHABET + letter);
        return;
    }
    if (!MiniGameTable::IsGameId(gameId)) {
        Debug::LogWarning(INVALID_GAME_ID + std::to_string(gameId));
        return;
    }
    std::string progress = GetSavedDataForCharacter(letter);
    // Taken before the write, so that replaying a game of a finished letter raises no event again.
    bool wasComplete = IsComplete(progress);
    if (progress.size() < GameCount()) progress.append(GameCount() - progress.size(), '0');
    // Ids start at 1 and positions at 0. With four games, "11" and game 4 become "1100" by
    // padding, then "1101"; without the padding, index 3 would lie past the end.
    progress[static_cast<size_t>(gameId - 1)] = '1';
    Store().SetString(Key(letter), progress);
    Store().Save();
    if (!wasComplete && IsComplete(progress)) {
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::ALL_MINIGAMES_COMPLETE,
                                          {{"letter", letter}});
        CheckIfAllCharactersComplete();
    }
}

bool SaveGameData::GetSaveGame(const std::string& characterLetter, int gameId) const {
    if (!IsLetter(characterLetter)) {
        Debug::LogWarning(NOT_IN_ALPHABET + characterLetter);
        return false;
    }
    if (!MiniGameTable::IsGameId(gameId)) {
        Debug::LogWarning(INVALID_GAME_ID + std::to_string(gameId));
        return false;
    }
    return Finished(GetSavedDataForCharacter(characterLetter), static_cast<size_t>(gameId - 1));
}

// One unfinished letter ends the check. Nothing records that the event was raised, so a direct
// call raises it again while all letters are complete.
void SaveGameData::CheckIfAllCharactersComplete() const {
    for (const auto& letter : alphabetArray)
        if (!IsComplete(GetSavedDataForCharacter(letter))) return;
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::ALL_CHARACTERS_COMPLETE);
}

void SaveGameData::DeleteAllSavedGameData() {
    auto& store = Store();
    store.DeleteAll();
    for (const auto& letter : alphabetArray) store.SetString(Key(letter), NoGamesFinished());
    // DeleteAll removed this key too, so it is written again from the field, which still holds the
    // choice.
    store.SetInt(Globals::HEAR_LETTER_NAMES, hearLetterNames ? 1 : 0);
    store.Save();
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::PARENTS_RESET_PROGRESS);
}
