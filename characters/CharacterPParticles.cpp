#include "characters/CharacterPParticles.h"

#include "core/Debug.h"
#include "engine/GameObject.h"

void CharacterPParticles::ShowParticlesFlash() {
    if (index < 0 || index >= static_cast<int>(particleHolders.size())) {
        Debug::LogWarningCat("[CharacterPParticles] No particle holder at index ", index, " on ", name(),
                             ".");
        return;
    }
    if (engine::GameObject* holder = particleHolders[static_cast<size_t>(index)].get())
        holder->SetActive(true);
    ++index;
}

void CharacterPParticles::Reset() {
    index = 0;
}
