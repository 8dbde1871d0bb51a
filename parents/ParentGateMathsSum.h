#pragma once
// ParentGateMathsSum: the sum gate. It shows an addition of two numbers and asks for the result
// on a keypad.
//
// Use (stable interface; the information panel and the game-trailer view carry one each, built
// from its template as a hidden child, see content/parents/ParentGateTemplates.h):
//   sum->ActionCorrectAnswer.Add(this, &Owner::OnParentGateCorrect);    // when the owner is enabled
//   sum->ActionCorrectAnswer.Remove(this, &Owner::OnParentGateCorrect); // when disabled/destroyed
//   sum->gameObject()->SetActive(true);   // show it; deactivate it to hide it
//
// Behaviour:
// - A sum is drawn when the gate first becomes active and after every wrong answer: first in
//   [5, maxFirstNum), second in [1, maxSecondNum); each draw is reported to ParentGateLog.
// - Each key appends its digit to the answer (leading zeros are fine: "037" is 37). The value
//   equal to the sum: the answer turns green and ActionCorrectAnswer is raised (keys still work).
//   Larger: the answer flashes red for one second, then a new sum is drawn; keys are ignored
//   meanwhile. Smaller: it waits for more digits.
// - Hidden during the red flash, the gate draws a new sum (with a white, empty answer and keys
//   working) when it is shown again, rather than staying red and locked.
// Main thread only.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

class ParentGateMathsSum : public engine::Component {
public:
    /// Raised when the correct sum has been typed. Owners add and remove their handlers directly.
    engine::Event<> ActionCorrectAnswer;

    // --- Scene values --------------------------------------------------------------------------
    /// Exclusive upper bound of the first number.
    int maxFirstNum = 50;
    /// Exclusive upper bound of the second number.
    int maxSecondNum = 50;
    engine::Ref<engine::Text> firstNumTxt, secondNumTxt, answerTxt, operatorTxt;

    // --- State ---------------------------------------------------------------------------------
    int correctAnswer = 0;
    std::string userStrAnswer;
    bool canInteract = false;

    // --- Operations ----------------------------------------------------------------------------
    void InitSum();
    /// A keypad key.
    void OnClick_Number(int num);
    void CorrectAnswer();
    void WrongAnswer();
    engine::Routine FlashWrongColorAnswer();

    /// True while the red flash of a wrong answer runs.
    bool IsFlashing() const { return flashing_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    bool flashing_ = false;
    /// The flash was cut short by hiding the gate: a new sum is due at the next showing.
    bool newSumDue_ = false;
};
