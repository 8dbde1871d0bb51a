/*
 * Hands the cue to the shared AudioManager; an empty name is skipped.
 */
#include "ui/ButtonClickSound.h"

#include "engine/AudioManager.h"

void ButtonClickSound::OnPointerClick(engine::PointerEventData&) {
    if (!soundPop.empty()) engine::AudioManager::Instance().Play(soundPop);
}
