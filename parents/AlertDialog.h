#pragma once
// AlertDialog: a modal question drawn in the game's own UI, above everything (its own overlay
// canvas), with big buttons: "AlertYes", "AlertNo" and, for the rate prompt, "AlertLater". Used
// by the rate prompt for its question and its prompt.
//
//   AlertDialog* dialog = AlertDialog::Open(templatePath, {.title = ..., .message = ...,
//       .yes = "Yes", .no = "No", .onYes = [] { ... }});
//
// A button closes the dialog (its object is destroyed) and then runs its handler; the first
// answer wins, later taps do nothing. With gateBeforeYes, "yes" first shows the dialog's sum
// gate and runs onYes only after a correct sum (the gate's close button closes the dialog with
// nothing done). Opening a dialog closes one already open. Main thread only.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class ParentGateMathsSum;

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AlertDialog : public engine::Component {
public:
    struct Spec {
        std::string title{}, message{};
        std::string yes = "Yes", no = "No";
        /// Empty: no third button.
        std::string later{};
        std::function<void()> onYes{}, onNo{}, onLater{};
        bool gateBeforeYes = false;
    };

    // --- Scene values --------------------------------------------------------------------------
    engine::Ref<engine::Text> titleText, messageText, yesLabel, noLabel, laterLabel;
    engine::Ref<engine::Button> yesButton, noButton, laterButton;
    /// The question's card, hidden while the gate is shown.
    engine::Ref<engine::GameObject> card;
    engine::Ref<ParentGateMathsSum> gate;

    /// Instantiates the dialog template at `templatePath` (a root overlay canvas) and fills it;
    /// null (with an error from Resources) when there is no such template.
    static AlertDialog* Open(const std::string& templatePath, Spec spec);
    /// The dialog open now, if any.
    static AlertDialog* Current();

    void Fill(Spec spec);
    void OnYes();
    void OnNo();
    void OnLater();
    void OnGateCorrect();
    /// Destroys the dialog at once (no handler runs).
    void Close();

    const Spec& spec() const { return spec_; }

    void OnDestroy() override;

private:
    void Answer(const std::function<void()>& handler);

    Spec spec_;
    bool answered_ = false;
    /// The two-answer layout has been applied.
    bool centred_ = false;
};
