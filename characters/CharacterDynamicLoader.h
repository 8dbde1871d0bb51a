#pragma once
// CharacterDynamicLoader: keeps the 26 letter characters of the row and manages their memory.
//
// Before a mini-game, every character more than numToSave places from the chosen letter is
// destroyed and unreferenced resources are released. Later the missing characters are loaded
// back from "Prefabs/Characters/" + letter, in the background, strictly one at a time, starting
// 0.5 s after the request, the side of travel first and working outward, while the loading
// wheel shows. At most one loading pass runs; a pass cut off by StopLoading leaves every index
// not yet loaded in one of the two unloaded lists.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

class Body;
namespace engine {
class Routine;
}

class CharacterDynamicLoader : public engine::Component {
public:
    static constexpr int CHARACTER_COUNT = 26;

    /// A loading request ended: a pass finished, or there was nothing to start.
    engine::Event<> EventLoadComplete;
    /// Characters outside the window were unloaded.
    engine::Event<> EventUnloadComplete;

    // --- Scene values --------------------------------------------------------------------------
    /// Characters kept on each side of the chosen letter by an unload.
    int numToSave = 5;
    /// Resource folder of the character templates.
    std::string prefabPath = "Prefabs/Characters/";
    /// Row spacing along x, world units.
    float characterOffset = 7;

    // --- State ---------------------------------------------------------------------------------
    /// Unloaded indices left of the last chosen letter, nearest to the window first.
    std::vector<int> unloadedCharactersLeft;
    /// Unloaded indices right of it, nearest first.
    std::vector<int> unloadedCharactersRight;
    /// A loading pass is running.
    bool isLoadingCharacters = false;

    // --- Properties ----------------------------------------------------------------------------
    /// 26 slots in alphabet order; a slot is empty (null) while its character is unloaded.
    const std::vector<engine::Ref<engine::GameObject>>& CharacterGOs() const { return characterGOs_; }
    void SetCharacterGOs(std::vector<engine::Ref<engine::GameObject>> value) {
        characterGOs_ = std::move(value);
    }
    int NumToSave() const { return numToSave; }
    float CharacterOffset() const { return characterOffset; }
    void SetCharacterOffset(float value) { characterOffset = value; }
    /// Filled slots.
    int NumCharactersLoaded() const;

    // --- Operations ----------------------------------------------------------------------------
    /// CharacterGOs becomes the object of each Body, in the slot of the letter it is named by
    /// (a body not named by a letter takes the slot of its array index). Slots left empty are
    /// listed as unloaded, so the next pass loads them.
    void Init(const std::vector<Body*>& bodies);
    /// Starts a loading pass for every unloaded character (Right: right side first, Left: left
    /// side first, other directions: nothing to load); with nothing to do, or a pass already
    /// running, raises EventLoadComplete at once.
    void LoadAllCharacters(Enums::Direction direction);
    /// Unloads every character outside numToSave around `letter`.
    void UnloadAllCharacters(const std::string& letter);
    /// Whether slot `index` holds a character (false out of range).
    bool IsLoaded(int index) const;
    /// Whether slot `index` is empty and listed for the next loading pass.
    bool IsWaitingToLoad(int index) const;
    /// Stops the running pass and any character load in progress; hides the loading wheel.
    void StopLoading();

private:
    engine::Routine LoadingPass(std::vector<int> indices);
    engine::Routine LoadCharacter(int index);
    static void ShowLoadingWheel(bool value);

    /// Always CHARACTER_COUNT slots, empty until Init.
    std::vector<engine::Ref<engine::GameObject>> characterGOs_ =
        std::vector<engine::Ref<engine::GameObject>>(CHARACTER_COUNT);
};
