#pragma once
// DevLayoutLtters: a development aid that fills a list of bubble letters with "a".."z" to check
// the layout. Invoked by hand or from scene bindings.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class BubbleShowLetter;

class DevLayoutLtters : public engine::Component {
public:
    std::vector<engine::Ref<BubbleShowLetter>> list;

    /// Entry i shows the i-th letter of the alphabet (after its children are removed).
    void ShowLetters();
    /// Removes every child of every entry at once.
    void ClearLetters();
};
