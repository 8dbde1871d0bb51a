/*
 * Fills and empties the row's character slots, using two lists of unloaded indices as the record
 * of what is still to be loaded. UnloadAllCharacters adds to the lists and clears the slots;
 * LoadAllCharacters copies the lists into one queue, and a coroutine works through it one
 * character at a time. An index leaves the lists only once its slot is filled, so a stopped or
 * failed load can be repeated by a later request. Unloading stops a running pass first, so the two
 * never change the slots at the same time.
 */
#include "characters/CharacterDynamicLoader.h"

#include <algorithm>

#include "characters/Body.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"

namespace {
/// Seconds between a load request and the first character load.
constexpr float PASS_START_DELAY = 0.5f;

void Erase(std::vector<int>& list, int value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void CharacterDynamicLoader::ShowLoadingWheel(bool value) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowLoadingWheel(value);
}

void CharacterDynamicLoader::Init(const std::vector<Body*>& bodies) {
    // Slots are indexed by letter: a character missing from the scene leaves its own slot empty
    // rather than moving every later letter one slot early.
    characterGOs_.assign(CHARACTER_COUNT, {});
    const auto& alphabet = Globals::ALPHABET_ARR;
    for (size_t i = 0; i < bodies.size(); ++i) {
        engine::GameObject* go = bodies[i] ? bodies[i]->gameObject() : nullptr;
        if (!go) continue;
        const auto named = std::find(alphabet.begin(), alphabet.end(), go->name());
        // A character not named by its letter keeps its place in the row's order.
        const size_t slot = named != alphabet.end() ? static_cast<size_t>(named - alphabet.begin()) : i;
        // The first character to claim a slot keeps it; a second with the same letter, or one
        // whose fallback index is 26 or more, is left out with a warning.
        if (slot >= characterGOs_.size() || characterGOs_[slot].get()) {
            Debug::LogWarningCat("[CharacterDynamicLoader] No free slot for the character '", go->name(),
                                 "'.");
            continue;
        }
        characterGOs_[slot] = go;
    }
    // The empty slots are loaded by the next pass, like any unloaded character.
    for (int index = 0; index < CHARACTER_COUNT; ++index) {
        // The lists are not cleared by Init, so an index already in either one is skipped to avoid
        // queueing it twice.
        if (IsLoaded(index) || Contains(unloadedCharactersLeft, index) ||
            Contains(unloadedCharactersRight, index))
            continue;
        unloadedCharactersRight.push_back(index);
    }
    if (NumCharactersLoaded() != CHARACTER_COUNT)
        Debug::LogWarningCat("[CharacterDynamicLoader] The row holds ", NumCharactersLoaded(), " of its ",
                             CHARACTER_COUNT, " characters; the others are loaded later.");
}

bool CharacterDynamicLoader::IsWaitingToLoad(int index) const {
    return !IsLoaded(index) &&
           (Contains(unloadedCharactersLeft, index) || Contains(unloadedCharactersRight, index));
}

int CharacterDynamicLoader::NumCharactersLoaded() const {
    return static_cast<int>(
        std::count_if(characterGOs_.begin(), characterGOs_.end(),
                      [](const engine::Ref<engine::GameObject>& go) { return go.get() != nullptr; }));
}

bool CharacterDynamicLoader::IsLoaded(int index) const {
    return index >= 0 && index < static_cast<int>(characterGOs_.size()) &&
           characterGOs_[static_cast<size_t>(index)].get() != nullptr;
}

void CharacterDynamicLoader::LoadAllCharacters(Enums::Direction direction) {
    // A request made during a running pass raises the event at once, while that pass carries on
    // and raises it again at its own end. Listeners must not take the event as proof that all
    // slots are filled.
    if (NumCharactersLoaded() == CHARACTER_COUNT || isLoadingCharacters) {
        EventLoadComplete.Raise();
        return;
    }
    StopLoading();
    ShowLoadingWheel(true);

    std::vector<int> indices;
    // The queue is a copy because LoadCharacter erases from the two lists while the pass is still
    // walking through its indices.
    auto append = [&indices](const std::vector<int>& list) {
        indices.insert(indices.end(), list.begin(), list.end());
    };
    if (direction == Enums::Direction::Right) {
        append(unloadedCharactersRight);
        append(unloadedCharactersLeft);
    } else if (direction == Enums::Direction::Left) {
        append(unloadedCharactersLeft);
        append(unloadedCharactersRight);
    }
    // A direction other than Right or Left gives an empty queue: the pass then only waits out the
    // start delay, hides the wheel and raises the event.
    StartCoroutine(LoadingPass(std::move(indices)));
}

// The indices are taken by value so that the coroutine owns them across its suspensions.
engine::Routine CharacterDynamicLoader::LoadingPass(std::vector<int> indices) {
    isLoadingCharacters = true;
    co_await engine::WaitForSeconds{PASS_START_DELAY};
    while (!indices.empty()) {
        co_await LoadCharacter(indices.front());
        // The index is dropped whether or not its character loaded, so a failing template cannot
        // keep the pass from ending.
        indices.erase(indices.begin());
    }
    isLoadingCharacters = false;
    ShowLoadingWheel(false);
    EventLoadComplete.Raise();
}

engine::Routine CharacterDynamicLoader::LoadCharacter(int index) {
    if (index < 0 || index >= CHARACTER_COUNT) co_return;
    const std::string& letter = Globals::ALPHABET_ARR[static_cast<size_t>(index)];
    const std::string path = prefabPath + letter;
    if (IsLoaded(index)) {
        // Listed twice (two unloads whose lists overlapped): one instance per slot.
        Erase(unloadedCharactersLeft, index);
        Erase(unloadedCharactersRight, index);
        co_return;
    }

    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadTemplateAsync(path);
    while (!request->isDone()) co_await engine::NextFrame{};

    engine::GameObject* instance = request->asset ? request->asset->Instantiate(transform()) : nullptr;
    if (!instance) {
        // The slot stays empty and listed, so the next pass tries again; the row stays usable and
        // the resources have said why.
        Debug::LogError("[CharacterDynamicLoader] Could not load the character " + path + ".");
        co_return;
    }
    // Erasing waits until the instance exists; a pass stopped during the asynchronous load
    // therefore leaves the index listed.
    Erase(unloadedCharactersLeft, index);
    Erase(unloadedCharactersRight, index);
    // SetCharacterGOs may have installed a shorter list, so the slot is made to exist before it is
    // written.
    if (static_cast<size_t>(index) >= characterGOs_.size()) characterGOs_.resize(CHARACTER_COUNT);
    engine::Transform* t = instance->transform();
    // The position follows from the index alone, so loading order does not matter: with the
    // default spacing of 7, index 3 stands at x = 21.
    t->SetLocalPosition({characterOffset * static_cast<float>(index), 0, 0});
    t->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    instance->SetName(letter);
    characterGOs_[static_cast<size_t>(index)] = instance;
}

void CharacterDynamicLoader::StopLoading() {
    // A stopped pass never reaches its own reset of this flag. If it stayed true, later calls to
    // LoadAllCharacters would raise the event and load nothing. EventLoadComplete is not raised
    // for the stopped pass.
    isLoadingCharacters = false;
    StopAllCoroutines();
    ShowLoadingWheel(false);
}

void CharacterDynamicLoader::UnloadAllCharacters(const std::string& letter) {
    StopLoading();
    const auto& alphabet = Globals::ALPHABET_ARR;
    const auto found = std::find(alphabet.begin(), alphabet.end(), letter);
    // An unknown letter ends here without EventUnloadComplete, although loading has already been
    // stopped.
    if (found == alphabet.end()) {
        Debug::LogError("Could not find Current index to remove");
        return;
    }
    const int a = static_cast<int>(found - alphabet.begin());
    // Both bounds are kept and clamped to the row. With numToSave 5, index 10 gives 5 and 15, so 0
    // to 4 and 16 to 25 are added to the lists; index 2 gives 0 and 7, so nothing is added on the
    // left.
    const int left = std::max(a - numToSave, 0);
    const int right = std::min(a + numToSave, CHARACTER_COUNT - 1);

    for (int i = 0; i < left; ++i)
        if (!Contains(unloadedCharactersLeft, i)) unloadedCharactersLeft.push_back(i);
    std::reverse(unloadedCharactersLeft.begin(), unloadedCharactersLeft.end());
    for (int i = right + 1; i < CHARACTER_COUNT; ++i)
        if (!Contains(unloadedCharactersRight, i)) unloadedCharactersRight.push_back(i);

    auto unload = [this](int index) {
        if (index < 0 || index >= static_cast<int>(characterGOs_.size())) return;
        auto& slot = characterGOs_[static_cast<size_t>(index)];
        if (engine::GameObject* go = slot.get()) engine::Object::Destroy(go);
        // Clearing the slot makes IsLoaded false at once and drops this reference before unused
        // assets are released below.
        slot.Reset();
    };
    for (int index : unloadedCharactersLeft) unload(index);
    for (int index : unloadedCharactersRight) unload(index);

    engine::Resources::UnloadUnusedAssets();
    engine::GC::Collect();
    EventUnloadComplete.Raise();
}
