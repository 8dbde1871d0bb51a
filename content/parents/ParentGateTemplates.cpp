/*
 * Builds the two parent gates as object trees and registers each as a template. The builders lay
 * out pictures, labels and keypads, store the pointers the gate component needs and send key
 * presses to it. Positions and sizes are in canvas units, but the sum gate is laid out at half
 * size for its owner to scale up, so its textures are drawn larger than its rectangles. Both
 * builders can also be called directly inside another template.
 */
#include "content/parents/ParentGateTemplates.h"

#include "content/SceneBuild.h"
#include "content/parents/ParentsArt.h"
#include "content/parents/ParentsUI.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parents/ParentGate.h"
#include "parents/ParentGateMathsSum.h"

namespace {

using engine::TextAnchor;
using engine::Vector2;

const Vector2 CENTRE{0.5f, 0.5f};

// ---- Code gate: a 600 × 680 card, fits the narrowest canvas (about 700 wide on a phone) -------
constexpr float CODE_W = 600, CODE_H = 680;
// Four boxes and three gaps of 20 take 4 * 96 + 60 = 444 of the card's 600.
constexpr float BOX = 96;
const Vector2 CODE_KEY{132, 76};

// ---- Sum gate (at half its shown size) ----------------------------------------------------------
const Vector2 SUM_KEY{78, 40};

}  // namespace

ParentGate* ParentGateTemplates::BuildCodeGate(engine::Transform* parent) {
    engine::RectTransform* root = SceneBuild::Stretch("ParentGate", parent);
    auto* gate = root->gameObject()->AddComponent<ParentGate>();

    engine::Image* block = ParentsUI::Blocker("ModalBlock", root, 0.55f);
    gate->modalBlock = block->gameObject();

    // The texture's size is written out as numbers and has to follow CODE_W and CODE_H if those
    // change, or the card's corners get stretched.
    engine::Image* card =
        ParentsUI::Picture("Card", root, ParentsArt::Card(600, 680), CENTRE, {0, 0}, {CODE_W, CODE_H});
    engine::Transform* c = card->transform();
    ParentsUI::Label(
        "Title", c, {0.5f, 1}, {0, -56}, {CODE_W - 140, 44}, ParentsUI::Copy("parents", "gate_code_title"),
        {.fontSize = 30, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold});
    ParentsUI::Label("Hint", c, {0.5f, 1}, {0, -100}, {CODE_W - 80, 34},
                     ParentsUI::Copy("parents", "gate_code_hint"),
                     {.fontSize = 22, .alignment = TextAnchor::MiddleCenter, .color = ParentsArt::TEXT_SOFT});
    gate->textCodeDisplay = ParentsUI::Label(
        "CodeWords", c, {0.5f, 1}, {0, -150}, {CODE_W - 60, 48}, "",
        {.fontSize = 32, .alignment = TextAnchor::MiddleCenter, .color = ParentsArt::ACCENT});

    for (int i = 0; i < 4; ++i) {
        // Centres the row on the card: with a step of 116 the boxes sit at -174, -58, 58 and 174.
        const float x = (static_cast<float>(i) - 1.5f) * (BOX + 20);
        engine::Button* box = ParentsUI::PictureButton("Box" + std::to_string(i), c, ParentsArt::Box(96, 96),
                                                       {0.5f, 1}, {x, -240}, {BOX, BOX});
        // Image and digit are appended in the same pass, so index i means the same box in both
        // lists and in OnClickTextBox.
        gate->boxImages.emplace_back(box->gameObject()->GetComponent<engine::Image>());
        gate->textBoxes.emplace_back(ParentsUI::Fill(
            "Digit", box->transform(), "",
            {.fontSize = 48, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold}));
        // The index is captured by value, since the loop variable is gone by the time a box is
        // tapped.
        box->onClick.Add([gate, i] { gate->OnClickTextBox(i); }, gate);
    }
    // The height works out as 40 + 2 * 88 - 6 = 210. The part after the 40 margin, 170, is half of
    // four 76-high rows with three gaps of 12.
    ParentsUI::Keypad(
        c, {0.5f, 0}, {0, 40 + 2 * (CODE_KEY.y + 12) - 6}, CODE_KEY, 12, 36,
        [gate](int digit) { gate->OnClickNumber(digit); }, gate);

    engine::Button* close =
        ParentsUI::PictureButton("btnClose", c, ParentsArt::Close(64), {1, 1}, {-48, -48}, {64, 64});
    close->onClick.Add(gate, &ParentGate::OnCloseClick);
    gate->btnClose = close;

    // Ordered so that the position is the digit, with codes[7] being "seven"; reordering would
    // make the words disagree with the keys.
    gate->codes = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    gate->colorNormal = engine::Color::Hex(0x3A3F47);
    gate->colorCorrect = ParentsArt::CALM;
    gate->colorWrong = ParentsArt::DANGER;
    // Has to match the number of boxes made in the loop above.
    gate->codeLen = 4;
    gate->correctDuration = 2;
    gate->wrongDuration = 1;
    return gate;
}

// The card itself carries the gate component, with no stretched root or blocker around it, so
// scaling that one object opens the whole gate.
ParentGateMathsSum* ParentGateTemplates::BuildSumGate(engine::Transform* parent) {
    const float w = SUM_CARD_WIDTH, h = SUM_CARD_HEIGHT;
    // The texture is twice the 290 by 330 card, so it is shown at its own resolution once the
    // owner scales the gate by 2. The answer field does the same with 180 by 80 for 90 by 40.
    engine::Image* card =
        ParentsUI::Picture("ParentGateMathsSum", parent, ParentsArt::Card(580, 660), CENTRE, {0, 0}, {w, h});
    auto* gate = card->gameObject()->AddComponent<ParentGateMathsSum>();
    engine::Transform* c = card->transform();

    ParentsUI::Label(
        "Title", c, {0.5f, 1}, {-8, -26}, {w - 80, 30}, ParentsUI::Copy("parents", "gate_sum_title"),
        {.fontSize = 14, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold});
    const ParentsUI::TextStyle sum{
        .fontSize = 24, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold};
    // The four parts of the sum are 34 apart, from -104 to -2, and the answer field follows at 68.
    gate->firstNumTxt = ParentsUI::Label("FirstNum", c, {0.5f, 1}, {-104, -70}, {44, 36}, "", sum);
    gate->operatorTxt = ParentsUI::Label("Operator", c, {0.5f, 1}, {-70, -70}, {24, 36}, "+", sum);
    gate->secondNumTxt = ParentsUI::Label("SecondNum", c, {0.5f, 1}, {-36, -70}, {44, 36}, "", sum);
    ParentsUI::Label("Equals", c, {0.5f, 1}, {-2, -70}, {24, 36}, "=", sum);
    engine::Image* field =
        ParentsUI::Picture("AnswerField", c, ParentsArt::Field(180, 80), {0.5f, 1}, {68, -70}, {90, 40});
    // A copy of the sum's style with white text, because the field behind the answer is dark.
    ParentsUI::TextStyle answer = sum;
    answer.color = engine::Color::white();
    gate->answerTxt = ParentsUI::Fill("Answer", field->transform(), "", answer);

    // Again half of four rows above a margin: 1.5 * 46 + 20 = 89, plus 16, puts the keypad at 105.
    ParentsUI::Keypad(
        c, {0.5f, 0}, {0, 16 + 1.5f * (SUM_KEY.y + 6) + SUM_KEY.y / 2}, SUM_KEY, 6, 20,
        [gate](int digit) { gate->OnClick_Number(digit); }, gate, SUM_OPEN_SCALE);
    ParentsUI::PictureButton("btnClose", c, ParentsArt::Close(64), {1, 1}, {-22, -22}, {30, 30});

    gate->maxFirstNum = 50;
    gate->maxSecondNum = 50;
    return gate;
}

void ParentGateTemplates::Register() {
    ParentsArt::Register();
    // The lambdas turn the typed gate pointer into the game object a template has to return; in
    // both gates the component sits on the topmost object.
    engine::Resources::RegisterTemplate(
        CODE_GATE, [](engine::Transform* parent) { return BuildCodeGate(parent)->gameObject(); });
    engine::Resources::RegisterTemplate(
        SUM_GATE, [](engine::Transform* parent) { return BuildSumGate(parent)->gameObject(); });
}
