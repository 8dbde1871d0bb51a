/*
 * Hands out the heart's slots by counting slotsTaken through a list shuffled at Start.
 */
#include "minigames/favourites/TargetSlots.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/Transform.h"
#include "minigames/common/ExtensionsList.h"

void TargetSlots::Start() {
    slotsTaken = 0;
    ExtensionsList::Shuffle(itemPostions);
}

engine::Transform* TargetSlots::SlotAt(int index) const {
    if (itemPostions.empty()) return nullptr;
    const int last = static_cast<int>(itemPostions.size()) - 1;
    // Clamping covers both ends: with 4 slots, index 5 gives slot 3, and -1, asked for before any
    // slot is taken, gives slot 0.
    return itemPostions[static_cast<size_t>(std::clamp(index, 0, last))].get();
}

engine::Vector3 TargetSlots::AddItemToSlot() {
    if (slotsTaken >= static_cast<int>(itemPostions.size()))
        Debug::LogErrorCat("[TargetSlots] All ", itemPostions.size(),
                           " slots are taken; the item shares the last one.");
    engine::Transform* slot = SlotAt(slotsTaken);
    // Counts on past the last slot, so every further item logs the error again.
    ++slotsTaken;
    return slot ? slot->position() : transform()->position();
}

engine::Transform* TargetSlots::CurrentSlotTransform() const {
    return SlotAt(slotsTaken - 1);
}
