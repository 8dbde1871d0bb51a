/*
 * Registers one template per letter of the alphabet; its instance hands the letter's cue list to
 * the audio manager on Awake and takes the same list back on OnDestroy.
 */
#include "content/bubbles/LetterSoundGroup.h"

#include "core/Globals.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

std::vector<std::string> LetterSoundGroup::CuesOf(const std::string& letter) {
    return {letter + "_start_bubbles_sound", letter + "_start_bubbles_name", letter + "_letter_congrats1"};
}

std::string LetterSoundGroup::TemplatePath(const std::string& letter) {
    return "Prefabs/SoundGroups/DynamicSoundGroupCreator_" + letter;
}

void LetterSoundGroup::RegisterTemplates() {
    for (const std::string& letter : Globals::ALPHABET_ARR) {
        engine::Resources::RegisterTemplate(TemplatePath(letter), [letter](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("DynamicSoundGroupCreator_" + letter, parent);
            go->AddComponent<LetterSoundGroup>()->cues = CuesOf(letter);
            return go;
        });
    }
}

void LetterSoundGroup::Awake() {
    engine::AudioManager::Instance().AddSoundGroups(cues);
    added_ = true;
}

void LetterSoundGroup::OnDestroy() {
    // The flag keeps an instance that never woke from removing groups it never added. Both calls
    // use cues, so the list must not change between them.
    if (added_) engine::AudioManager::Instance().RemoveSoundGroups(cues);
    added_ = false;
}
