/*
 * Builds the letter set under this object and switches on one child; a missing template or letter
 * only logs a warning.
 */
#include "minigames/bubbles/BubbleShowLetter.h"

#include "core/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

void BubbleShowLetter::Show(const std::string& letter, int sortingOrder) {
    if (!bubbleLetterPrefab) {
        Debug::LogWarning("[BubbleShowLetter] No letter set on '" + name() +
                          "'; the bubble shows no letter.");
        return;
    }
    // Built straight under this object (its local placement, not its world one, is kept).
    engine::GameObject* set = bubbleLetterPrefab->Instantiate(transform());
    if (!set) return;
    set->transform()->SetLocalPosition(engine::Vector3::zero());
    // Stored before the lookup, so LetterGo returns the set even when no child is switched on;
    // Bubble fades that set after a wrong pop.
    letterGO = set;

    if (letter.empty()) return;
    engine::Transform* child = set->transform()->Find(letter);
    if (!child) {
        Debug::LogWarning("[BubbleShowLetter] The letter set has no letter '" + letter + "'.");
        return;
    }
    child->gameObject()->SetActive(true);
    // A body at order 3 puts the letter at 4.
    if (auto* renderer = child->GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder = sortingOrder + 1;
}
