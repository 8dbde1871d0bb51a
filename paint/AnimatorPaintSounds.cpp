/*
 * Turns animation event names into cues, taking the catch line's letter from the running character
 * manager.
 */
#include "paint/AnimatorPaintSounds.h"

#include "characters/NewCharacterManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"

void AnimatorPaintSounds::PlayCatchSound() {
    // Looked up, never created: the frame may play in a scene without a manager.
    Manager* manager = Manager::Existing();
    NewCharacterManager* characters = manager ? manager->CharacterManager.get() : nullptr;
    if (!characters) return;
    const int id = characters->CurrentId();
    // The id indexes the alphabet, so one outside it, such as a negative id, plays nothing; with
    // the letter "b" the cue is "b_picture_catch".
    if (id < 0 || id >= static_cast<int>(Globals::ALPHABET_ARR.size())) return;
    engine::AudioManager::Instance().Play(Globals::ALPHABET_ARR[static_cast<size_t>(id)] + "_picture_catch");
}

void AnimatorPaintSounds::PlayDownSound() {
    engine::AudioManager::Instance().Play(soundNameDown);
}

void AnimatorPaintSounds::PlayUpSound() {
    engine::AudioManager::Instance().Play(soundNameUp);
}

// The names must match the animation events exactly; an unknown one returns false, telling the
// sender it was not handled here.
bool AnimatorPaintSounds::ReceiveMessage(std::string_view method, const engine::MessageArgument&) {
    if (method == "PlayCatchSound")
        PlayCatchSound();
    else if (method == "PlayDownSound")
        PlayDownSound();
    else if (method == "PlayUpSound")
        PlayUpSound();
    else
        return false;
    return true;
}
