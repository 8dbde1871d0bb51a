#pragma once
// SaveGameData: the child's progress (which of the four mini-games each letter has finished) and
// the parents' four settings, mirrored into the stored preferences. Progress is not cached: every
// query reads the store, so what the store holds is always what the game shows.
//
// Progress strings this game never writes are read without changing them:
// - a position counts as finished only when it holds a digit other than '0' ("0", a letter, a
//   missing position: not finished);
// - saving a game sets its position to '1', first padding a short string with '0' up to four
//   characters; characters past the fourth are kept as they are;
// - a letter is complete when its first four positions are all finished.
#include <array>
#include <string>

class SaveGameData {
public:
    SaveGameData();

    /// Restores everything from the store; called once right after construction.
    void Init();

    bool IsMute() const { return isMute; }
    void SetIsMute(bool value);
    bool HearLetterNames() const { return hearLetterNames; }
    void SetHearLetterNames(bool value);
    int AutoPlayCharacters() const { return autoPlayCharacters; }
    void SetAutoPlayCharacters(int value);
    int PlayPaintSounds() const { return playPaintSounds; }
    void SetPlayPaintSounds(int value);

    /// "name" when letters are spoken by name, otherwise "sound".
    std::string GetLetterNameOrSound() const;
    /// Marks game `gameId` (a table row) of the letter as finished (the letter is lower-cased first).
    void SaveGameComplete(const std::string& characterLetter, int gameId);
    /// Whether that game of that letter is finished; the letter must be exactly "a".."z".
    bool GetSaveGame(const std::string& characterLetter, int gameId) const;
    /// The letter's stored progress, or "0000" when absent or empty.
    std::string GetSavedDataForCharacter(const std::string& characterLetter) const;
    /// Raises ALL_CHARACTERS_COMPLETE when all 26 letters are complete.
    void CheckIfAllCharactersComplete() const;
    /// The parents' reset: clears the whole store, keeps the letter-name choice.
    void DeleteAllSavedGameData();

    /// True when the first four positions of `progress` are all finished.
    static bool IsComplete(const std::string& progress);

    std::array<std::string, 26> alphabetArray;
    bool isMute = false;
    bool hearLetterNames = false;
    int autoPlayCharacters = 1;
    int playPaintSounds = 1;

private:
    void InitSavedGameData();
    static std::string Key(const std::string& letter);
    bool IsLetter(const std::string& letter) const;
};
