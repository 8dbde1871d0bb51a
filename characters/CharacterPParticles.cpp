#include "characters/CharacterPParticles.h"
void CharacterPParticles::ShowParticlesFlash() {}
void CharacterPParticles::Reset() {}
