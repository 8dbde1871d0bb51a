/*
 * Turns an animation event into speech: ReceiveMessage matches the event's name and calls
 * PlaySound, which returns silently at the first missing link.
 */
#include "minigames/bubbles/AnimatorPlayBubbleSound.h"

#include "characters/NewCharacterManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/GameObject.h"

void AnimatorPlayBubbleSound::PlaySound() {
    // Looked up rather than asked of Manager::Instance(), which would create a manager.
    Manager* manager = engine::GameObject::FindObjectOfType<Manager>();
    if (!manager) return;
    NewCharacterManager* characters = manager->CharacterManager.get();
    if (!characters) return;
    const int id = characters->CurrentId();
    // Tested while still signed: cast to size_t first, an id of -1 would become a huge index.
    if (id < 0 || id >= static_cast<int>(Globals::ALPHABET_ARR.size())) return;
    Globals::PlayLetterSoundOrName(Globals::ALPHABET_ARR[static_cast<size_t>(id)]);
}

bool AnimatorPlayBubbleSound::ReceiveMessage(std::string_view method, const engine::MessageArgument&) {
    if (method != "PlaySound") return false;
    PlaySound();
    return true;
}
