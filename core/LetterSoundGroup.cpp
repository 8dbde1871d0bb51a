/*
 * Ties a letter's cues to the life of one component: the registered factories build an object that
 * carries the letter, Awake looks up that letter's group and adds its cues, and OnDestroy gives
 * the same stored list back. Awake reads the letter, so it has to be assigned before Awake runs.
 */
#include "core/LetterSoundGroup.h"

#include "core/Globals.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

std::string LetterSoundGroup::GroupName(const std::string& letter) {
    return "letter_" + letter;
}

std::string LetterSoundGroup::TemplatePath(const std::string& letter) {
    return "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter;
}

void LetterSoundGroup::RegisterTemplates() {
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        engine::Resources::RegisterTemplate(TemplatePath(letter), [letter](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("DynamicSoundGroupCreator_" + letter, parent);
            go->AddComponent<LetterSoundGroup>()->letter = letter;
            return go;
        });
    }
}

void LetterSoundGroup::Awake() {
    engine::AudioManager& audio = engine::AudioManager::Instance();
    cues = audio.SoundGroupCues(GroupName(letter));
    audio.AddSoundGroups(cues);
    added_ = true;
}

void LetterSoundGroup::OnDestroy() {
    // The flag keeps an instance whose Awake never ran from removing cues it did not add.
    if (added_) engine::AudioManager::Instance().RemoveSoundGroups(cues);
    added_ = false;
}
