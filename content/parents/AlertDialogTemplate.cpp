/*
 * Registers a template that builds the alert dialog: an overlay canvas with a dimming blocker, a
 * card with title, message and three answer buttons, and a hidden sum gate. Texts are created
 * empty and their pointers stored in AlertDialog, which also receives the button clicks. The gate
 * comes from ParentGateTemplates, and its close button is wired here.
 */
#include "content/parents/AlertDialogTemplate.h"

#include <algorithm>
#include <cmath>

#include "content/SceneBuild.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/parents/ParentsArt.h"
#include "content/parents/ParentsUI.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parents/AlertDialog.h"
#include "parents/ParentGateMathsSum.h"

namespace {

using engine::TextAnchor;

// The parent is ignored, because the dialog brings its own canvas and returns that as the
// template's root.
engine::GameObject* Build(engine::Transform*) {
    engine::GameObject* canvas =
        SceneBuild::Canvas("AlertDialogCanvas", AlertDialogTemplate::SORTING_ORDER, true);
    engine::RectTransform* root = SceneBuild::Stretch("AlertDialog", canvas->transform());
    auto* dialog = root->gameObject()->AddComponent<AlertDialog>();
    engine::Image* block = ParentsUI::Blocker("Blocker", root, 1);
    // The blocker's own alpha is 1 and the half-transparency comes from this texture; the full Dim
    // picture would hide the scene behind it.
    block->sprite.texture = engine::Resources::LoadTexture(ParentsArt::DimSoft());

    const engine::Vector2 size = ParentsUI::CanvasSize();
    // Leaves 20 on each side of a narrow canvas: 600 wide gives a card of 560, while anything from
    // 700 up gives 660. The texture is requested at the rounded card size, so its corners are not
    // stretched.
    const float w = std::min(size.x - 40, 660.0f), h = 430;
    engine::Image* card = ParentsUI::Picture(
        "Card", root, ParentsArt::Card(static_cast<int>(std::lround(w)), 430), {0.5f, 0.5f}, {0, 0}, {w, h});
    engine::Transform* c = card->transform();
    dialog->card = card->gameObject();
    dialog->titleText = ParentsUI::Label(
        "Title", c, {0.5f, 1}, {0, -60}, {w - 80, 50}, "",
        {.fontSize = 32, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold});
    dialog->messageText =
        ParentsUI::Label("Message", c, {0.5f, 1}, {0, -110 - 80}, {w - 80, 160}, "",
                         {.fontSize = 26, .alignment = TextAnchor::UpperCenter, .lineSpacing = 1.25f});
    // Margins of 30 and two gaps come off before the division: a 660 card gives (660 - 60 - 32) /
    // 3, about 189.3 per button.
    const float gap = 16, buttonW = (w - 2 * 30 - 2 * gap) / 3, buttonH = 88;
    struct Spec {
        const char* name;
        engine::Color color;
        float x;
        void (AlertDialog::*handler)();
    };
    const Spec buttons[] = {
        {"AlertYes", ParentsArt::CALM, -(buttonW + gap), &AlertDialog::OnYes},
        {"AlertNo", ParentsArt::NEUTRAL, 0, &AlertDialog::OnNo},
        {"AlertLater", ParentsArt::ACCENT, buttonW + gap, &AlertDialog::OnLater},
    };
    for (const Spec& b : buttons) {
        engine::Button* button = ParentsUI::TextButton(b.name, c, "", b.color, {0.5f, 0},
                                                       {b.x, 40 + buttonH / 2}, {buttonW, buttonH}, 25);
        button->onClick.Add(dialog, b.handler);
        // Relies on TextButton making the label the button's first child.
        engine::Text* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
        // The name is a C string, so it is wrapped for a comparison of text and not of addresses.
        // Any name other than the first two lands in the Later fields.
        if (std::string(b.name) == "AlertYes") {
            dialog->yesButton = button;
            dialog->yesLabel = label;
        } else if (std::string(b.name) == "AlertNo") {
            dialog->noButton = button;
            dialog->noLabel = label;
        } else {
            dialog->laterButton = button;
            dialog->laterLabel = label;
        }
    }

    ParentGateMathsSum* gate = ParentGateTemplates::BuildSumGate(root);
    // BuildSumGate leaves its close button unwired for the owner, and the button is found by name
    // here. Passing true includes inactive objects in the search.
    for (engine::Button* b : gate->gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name() == "btnClose") b->onClick.Add(dialog, &AlertDialog::Close);
    gate->gameObject()->SetActive(false);
    dialog->gate = gate;
    return canvas;
}

}  // namespace

void AlertDialogTemplate::Register() {
    ParentsArt::Register();
    engine::Resources::RegisterTemplate(PATH, Build);
}
