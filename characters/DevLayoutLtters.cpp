#include "characters/DevLayoutLtters.h"

#include <vector>

#include "core/Debug.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#if __has_include("minigames/bubbles/BubbleShowLetter.h")
#include "minigames/bubbles/BubbleShowLetter.h"
#define ZORBLY_HAS_BUBBLE_SHOW_LETTER 1
#else
#define ZORBLY_HAS_BUBBLE_SHOW_LETTER 0
#endif

namespace {
[[maybe_unused]] void DestroyChildrenImmediate(engine::Component* entry) {
    if (!entry) return;
    // Copy first: destroying detaches the children from the list being walked.
    const std::vector<engine::Transform*> children = entry->transform()->children();
    for (engine::Transform* child : children) engine::Object::DestroyImmediate(child->gameObject());
}
}  // namespace

void DevLayoutLtters::ShowLetters() {
#if ZORBLY_HAS_BUBBLE_SHOW_LETTER
    for (size_t i = 0; i < list.size(); ++i) {
        BubbleShowLetter* entry = list[i].get();
        if (!entry) continue;
        DestroyChildrenImmediate(entry);
        if (i >= Globals::ALPHABET_ARR.size()) {
            Debug::LogWarningCat("[DevLayoutLtters] Entry ", i, " has no letter; the alphabet has 26.");
            continue;
        }
        entry->Show(Globals::ALPHABET_ARR[i], 0);
    }
#else
    Debug::LogWarning("[DevLayoutLtters] Bubble letters are not part of this build.");
#endif
}

void DevLayoutLtters::ClearLetters() {
#if ZORBLY_HAS_BUBBLE_SHOW_LETTER
    for (auto& entry : list) DestroyChildrenImmediate(entry.get());
#endif
}
