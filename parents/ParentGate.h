#pragma once
// ParentGate: the code gate. It shows a code of codeLen digits written as words ("four, zero,
// seven, one") and asks for the same digits on a keypad; a pre-reader cannot pass it by chance.
//
// Use (stable interface; the trailer pop-ups create one from its template, see
// content/parents/ParentGateTemplates.h):
//   ParentGate* gate = instance->GetComponent<ParentGate>();
//   gate->Event_Success.Add(this, &Owner::OnGateSuccess);   // raised with true after a correct code
//   gate->Event_Close.Add(this, &Owner::OnGateClosed);      // after its close button; it is gone then
//   gate->Show();
//   ... in OnGateSuccess the owner destroys it with gate->Hide().
//
// Behaviour:
// - Each enabling draws a new code (each digit uniform in [0, codes.size()), independently, so a
//   digit may repeat), clears the boxes, puts the next digit into the first box, and reports the
//   challenge to ParentGateLog.
// - A key puts its digit into the box `index` and moves `index` on, at most to the fourth box
//   (index 3); tapping a box makes it the one that receives the next digit.
// - A complete entry is tested: correct → the boxes show colorCorrect and, after
//   correctDuration seconds, Event_Success(true); keys stay ignored from then on. Wrong → the
//   boxes show colorWrong and are cleared after wrongDuration seconds for another try at the same
//   code (the words stay). Keys are ignored while an entry is being tested.
// - Close: the gate's object is destroyed, then Event_Close is raised.
// Main thread only; its delayed calls are bound to the component and die with it.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ParentGate : public engine::Component {
public:
    // --- Events --------------------------------------------------------------------------------
    engine::Event<bool> Event_Success;
    engine::Event<> Event_Close;

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Text> textCodeDisplay;
    int codeLen = 4;
    /// Seconds the boxes show colorCorrect before success is reported.
    float correctDuration = 2;
    /// Seconds the boxes show colorWrong before they are cleared.
    float wrongDuration = 1;
    /// The words shown for each digit value: entry k for value k.
    std::vector<std::string> codes;
    std::vector<engine::Ref<engine::Text>> textBoxes;
    std::vector<engine::Ref<engine::Image>> boxImages;
    engine::Color colorNormal = engine::Color::white();
    engine::Color colorCorrect = engine::Color::white();
    engine::Color colorWrong = engine::Color::white();
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> modalBlock;

    // --- State ---------------------------------------------------------------------------------
    std::vector<int> codeValues;
    /// −1 marks an empty box.
    std::vector<int> userCode;
    int index = 0;
    bool isTestingCode = false;

    engine::GameObject* ModalBlock() const { return modalBlock.get(); }

    // --- Operations ----------------------------------------------------------------------------
    void Show();
    /// Destroys the gate's object (if it still exists).
    void Hide();
    /// A keypad key; `num` is the digit value.
    void OnClickNumber(int num);
    /// A tap on box `boxIndex`: it receives the next digit.
    void OnClickTextBox(int boxIndex);
    void OnCloseClick();

    void GenerateCode();
    void ResetUserInput();
    void CheckCode();
    void CodeIsSuccess();
    void ChangeBoxColor(const engine::Color& color);
    void ResetBoxColor();

    /// The code as the words shown ("four, zero, seven, one").
    std::string CodeWords() const;

    void OnEnable() override;
};
