/*
 * Switches on a list of particle holders one per call, with index remembering the next one.
 */
#include "characters/CharacterPParticles.h"

#include "core/Debug.h"
#include "engine/GameObject.h"

void CharacterPParticles::ShowParticlesFlash() {
    if (index < 0 || index >= static_cast<int>(particleHolders.size())) {
        Debug::LogWarningCat("[CharacterPParticles] No particle holder at index ", index, " on ", name(),
                             ".");
        return;
    }
    // An empty entry shows nothing but still uses up its turn.
    if (engine::GameObject* holder = particleHolders[static_cast<size_t>(index)].get())
        holder->SetActive(true);
    ++index;
}

// Only the position is rewound; holders already switched on stay active.
void CharacterPParticles::Reset() {
    index = 0;
}

bool CharacterPParticles::ReceiveMessage(std::string_view method, const engine::MessageArgument&) {
    if (method == "ShowParticlesFlash")
        ShowParticlesFlash();
    else if (method == "Reset")
        Reset();
    else
        return false;
    return true;
}
