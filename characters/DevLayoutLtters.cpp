/*
 * Fills or empties the bubble letters of a layout list. Both operations share one helper that
 * removes an entry's children at once, so showing the letters again does not pile new ones onto
 * the old.
 */
#include "characters/DevLayoutLtters.h"

#include <vector>

#include "core/Debug.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "minigames/bubbles/BubbleShowLetter.h"

namespace {
void DestroyChildrenImmediate(engine::Component* entry) {
    if (!entry) return;
    // Copy first: destroying detaches the children from the list being walked.
    const std::vector<engine::Transform*> children = entry->transform()->children();
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(child->gameObject());
}
}  // namespace

void DevLayoutLtters::ShowLetters() {
    for (size_t i = 0; i < list.size(); ++i) {
        BubbleShowLetter* entry = list[i].get();
        if (!entry) continue;
        DestroyChildrenImmediate(entry);
        // Tested after the children are removed: entry 26 and later ones end up empty, with a
        // warning.
        if (i >= Globals::ALPHABET_ARR.size()) {
            Debug::LogWarningCat("[DevLayoutLtters] Entry ", i, " has no letter; the alphabet has 26.");
            continue;
        }
        entry->Show(Globals::ALPHABET_ARR[i], 0);
    }
}

void DevLayoutLtters::ClearLetters() {
    for (auto& entry : list) DestroyChildrenImmediate(entry.get());
}
