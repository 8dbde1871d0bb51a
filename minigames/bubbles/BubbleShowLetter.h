#pragma once
// BubbleShowLetter: draws a letter inside a bubble. The letter set template holds one inactive
// child per letter "a".."z", each named exactly as its letter and carrying a sprite renderer;
// Show instantiates the set under this object and switches the one letter on, drawn just above
// the bubble body.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BubbleShowLetter : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The letter set (see above).
    engine::TemplatePtr bubbleLetterPrefab;
    /// The bubble body the letter is drawn over.
    engine::Ref<engine::SpriteRenderer> bubble;

    /// Instantiates the letter set at this object's origin, activates the child named `letter`
    /// and sorts it at `sortingOrder` + 1. An empty letter shows no letter at all (a bubble
    /// left without a letter by a short configuration stays an empty bubble); a letter the set
    /// does not hold logs a warning and shows nothing either.
    void Show(const std::string& letter, int sortingOrder);

    /// The instantiated letter set; null before Show.
    engine::GameObject* LetterGo() const { return letterGO.get(); }

    /// The instantiated letter set.
    engine::Ref<engine::GameObject> letterGO;
};
