/*
 * Draws an addition, gathers typed digits and judges the value after each key. Start draws the
 * first sum; later ones come from the end of the red flash or, if hiding cut the flash short, from
 * the next OnEnable. canInteract blocks keys during the flash, and InitSum releases them.
 */
#include "parents/ParentGateMathsSum.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "parents/ParentGateLog.h"

namespace {

constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr float FLASH_SECONDS = 1;
/// Larger than any sum: the typed value stops growing there (it is already wrong).
constexpr long long VALUE_CAP = 1'000'000'000;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

void SetColor(const engine::Ref<engine::Text>& text, const engine::Color& color) {
    if (engine::Text* t = text.get()) t->color = color;
}

}  // namespace

void ParentGateMathsSum::Start() {
    InitSum();
}

void ParentGateMathsSum::OnEnable() {
    // On the first activation nothing is due, so the draw is left to Start and only one challenge
    // is reported.
    if (!newSumDue_) return;
    newSumDue_ = false;
    SetColor(answerTxt, WHITE);
    InitSum();
}

void ParentGateMathsSum::OnDisable() {
    // Deactivation ends the flash routine before it could draw the new sum.
    if (flashing_) {
        flashing_ = false;
        newSumDue_ = true;
    }
}

void ParentGateMathsSum::InitSum() {
    // Upper bounds are exclusive: with 50 and 50 the numbers are 5 to 49 and 1 to 49, so the
    // largest sum is 98.
    const int first = engine::Random::Range(5, maxFirstNum);
    const int second = engine::Random::Range(1, maxSecondNum);
    correctAnswer = first + second;
    userStrAnswer.clear();
    SetText(firstNumTxt, std::to_string(first));
    SetText(secondNumTxt, std::to_string(second));
    SetText(answerTxt, userStrAnswer);
    SetText(operatorTxt, "+");
    canInteract = true;
    ParentGateLog::Report({.gate = "sum",
                           .name = gameObject()->name(),
                           .numbers = {first, second},
                           .answer = std::to_string(correctAnswer)});
}

void ParentGateMathsSum::OnClick_Number(int num) {
    if (!canInteract) return;
    userStrAnswer += std::to_string(num);
    SetText(answerTxt, userStrAnswer);
    long long value = 0;
    for (char c : userStrAnswer) {
        // Skips a minus sign, should a negative `num` be passed.
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // Capping after each digit keeps the next multiplication by ten well inside long long,
        // however many keys are pressed.
        if (value > VALUE_CAP) value = VALUE_CAP;
    }
    // For a sum of 42, typing 5 waits because 5 is smaller, and a following 7 makes 57, which is
    // wrong. Typing 4 then 2 is correct at once, without a confirm key.
    if (value == correctAnswer)
        CorrectAnswer();
    else if (value > correctAnswer)
        StartCoroutine(FlashWrongColorAnswer());
}

void ParentGateMathsSum::CorrectAnswer() {
    SetColor(answerTxt, GREEN);
    ActionCorrectAnswer.Raise();
}

void ParentGateMathsSum::WrongAnswer() {
    StartCoroutine(FlashWrongColorAnswer());
}

engine::Routine ParentGateMathsSum::FlashWrongColorAnswer() {
    // Both flags are set before the wait, so further keys are ignored and OnDisable can tell that
    // a flash was interrupted.
    canInteract = false;
    flashing_ = true;
    SetColor(answerTxt, RED);
    co_await engine::WaitForSeconds{FLASH_SECONDS};
    // Cleared before InitSum, so hiding the gate from here on does not make another sum due.
    flashing_ = false;
    SetColor(answerTxt, WHITE);
    InitSum();
}
