#pragma once
// TargetSlots: the places inside the heart that placed items fly to. The slots are shuffled once
// when the scene starts, so items take them in a random order that stays fixed for the game.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}

class TargetSlots : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The slot points inside the heart (children of it, so they grow with it).
    std::vector<engine::Ref<engine::Transform>> itemPostions;

    // --- State ---------------------------------------------------------------------------------
    /// Slots handed out so far.
    int slotsTaken = 0;

    /// Takes the next slot: its world position. With every slot taken, the last one is handed
    /// out again (logged as an error); without slots, this object's own position.
    engine::Vector3 AddItemToSlot();
    /// The slot taken last; entry 0 while none is taken; null without slots.
    engine::Transform* CurrentSlotTransform() const;

    void Start() override;

private:
    engine::Transform* SlotAt(int index) const;
};
