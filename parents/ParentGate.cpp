/*
 * Draws a random code, shows it as words and compares it with the digits typed into the boxes.
 * Enabling the object starts a round; each key then fills the box at `index` and calls CheckCode,
 * which does nothing until every box is filled. isTestingCode locks the keys from that moment: a
 * wrong entry is unlocked by the delayed ResetUserInput, a correct one stays locked while
 * CodeIsSuccess is pending.
 */
#include "parents/ParentGate.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parents/ParentGateLog.h"

namespace {
/// The last of the four boxes: the entry point never moves past it.
constexpr int LAST_BOX = 3;
}  // namespace

void ParentGate::OnEnable() {
    GenerateCode();
    index = 0;
}

void ParentGate::Show() {
    gameObject()->SetActive(true);
}

void ParentGate::Hide() {
    if (gameObject() && gameObject()->IsAlive()) engine::Object::Destroy(gameObject());
}

void ParentGate::GenerateCode() {
    codeValues.clear();
    const int values = static_cast<int>(codes.size());
    // The upper bound is exclusive, so each value indexes `codes`; with no words at all every
    // value is 0.
    for (int i = 0; i < codeLen; ++i) codeValues.push_back(values > 0 ? engine::Random::Range(0, values) : 0);
    ResetUserInput();
    if (engine::Text* display = textCodeDisplay.get()) display->text = CodeWords();

    ParentGateLog::Challenge challenge{.gate = "code", .name = gameObject()->name(), .numbers = codeValues};
    // The values are joined without separators: 4, 0, 7, 1 gives "4071".
    for (int v : codeValues) challenge.answer += std::to_string(v);
    ParentGateLog::Report(challenge);
}

std::string ParentGate::CodeWords() const {
    std::string words;
    for (size_t i = 0; i < codeValues.size(); ++i) {
        if (i > 0) words += ", ";
        const auto v = static_cast<size_t>(codeValues[i]);
        // A value without a word adds none, which guards the index when `codes` is empty.
        if (v < codes.size()) words += codes[v];
    }
    return words;
}

// Leaves `index` alone: OnEnable and CheckCode set it themselves, so a box tapped during the
// wrong-answer delay still receives the next digit.
void ParentGate::ResetUserInput() {
    userCode.assign(static_cast<size_t>(codeLen > 0 ? codeLen : 0), -1);
    for (const engine::Ref<engine::Text>& box : textBoxes)
        if (engine::Text* t = box.get()) t->text.clear();
    ChangeBoxColor(colorNormal);
    isTestingCode = false;
}

void ParentGate::OnClickNumber(int num) {
    if (isTestingCode) return;
    // A box past the code's length (a code shorter than four boxes) takes nothing.
    if (index < 0 || index >= static_cast<int>(userCode.size())) return;
    userCode[static_cast<size_t>(index)] = num;
    if (index < static_cast<int>(textBoxes.size()))
        if (engine::Text* box = textBoxes[static_cast<size_t>(index)].get()) box->text = std::to_string(num);
    // At the last box the index stays at 3, so while an earlier box is empty another key
    // overwrites the fourth digit.
    index = std::min(LAST_BOX, index + 1);
    CheckCode();
}

void ParentGate::OnClickTextBox(int boxIndex) {
    if (boxIndex < 0 || boxIndex >= static_cast<int>(userCode.size())) return;
    index = boxIndex;
}

void ParentGate::CheckCode() {
    // Boxes may be filled in any order, so each is checked, not just the last.
    for (int digit : userCode)
        if (digit == -1) return;
    int matches = 0;
    // Digits count only in their own place: for 4071, the entry 4017 has two matches and is wrong.
    for (size_t i = 0; i < userCode.size() && i < codeValues.size(); ++i)
        if (userCode[i] == codeValues[i]) ++matches;
    isTestingCode = true;
    if (matches == codeLen) {
        ChangeBoxColor(colorCorrect);
        Invoke("CodeIsSuccess", correctDuration, [this] { CodeIsSuccess(); });
    } else {
        index = 0;
        ChangeBoxColor(colorWrong);
        Invoke("ResetUserInput", wrongDuration, [this] { ResetUserInput(); });
    }
}

void ParentGate::CodeIsSuccess() {
    Event_Success.Raise(true);
}

void ParentGate::ChangeBoxColor(const engine::Color& color) {
    for (const engine::Ref<engine::Image>& image : boxImages)
        if (engine::Image* i = image.get()) i->color = color;
    for (const engine::Ref<engine::Text>& box : textBoxes)
        if (engine::Text* t = box.get()) t->color = color;
}

void ParentGate::ResetBoxColor() {
    ChangeBoxColor(colorNormal);
}

void ParentGate::OnCloseClick() {
    Hide();
    Event_Close.Raise();
}
