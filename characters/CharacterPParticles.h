#pragma once
// CharacterPParticles: particle flashes a character's animations trigger one after another
// (animation events "ShowParticlesFlash" and "Reset", or scene bindings of the templates).
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"
#include "engine/Ref.h"

class CharacterPParticles : public engine::Component, public engine::MessageReceiver {
public:
    std::vector<engine::Ref<engine::GameObject>> particleHolders;
    /// The holder the next flash activates.
    int index = 0;

    /// Activates the holder at `index` and advances `index`; past the last holder it logs a
    /// warning and activates nothing.
    void ShowParticlesFlash();
    /// Back to the first holder.
    void Reset();

    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
};
