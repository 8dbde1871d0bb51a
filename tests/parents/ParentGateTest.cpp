// The two parent gates, built from their templates: the code gate's boxes, checks and timings,
// the sum gate's reading of typed digits, its wrong-answer flash, and the challenges they report.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/parents/ParentGateTemplates.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parents/ParentGate.h"
#include "parents/ParentGateLog.h"
#include "parents/ParentGateMathsSum.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Makes each parent gate from its template, presses its keys by calling their handlers, lets
// harness time pass and checks the texts, colours and events that follow. GateWorld supplies the
// engine, a canvas to put the gate under and a log observer that keeps every reported challenge,
// so tests can compare the question shown with the answer expected. The observer must be in place
// before a gate is made, because the code gate reports its first challenge while being built. The
// sum gate needs a frame before it has a sum to answer.
struct GateWorld {
    GateWorld() {
        engine::Screen::SetResolution(1280, 800);
        ParentGateTemplates::Register();
        observer = ParentGateLog::AddObserver(
            [this](const ParentGateLog::Challenge& c) { challenges.push_back(c); });
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    }
    // The observer captures this world, so it must go with it: a challenge reported later would
    // write into a destroyed list.
    ~GateWorld() { ParentGateLog::RemoveObserver(observer); }

    template <class T>
    T* Make(const std::string& path) {
        engine::GameObject* go = engine::Resources::LoadTemplate(path)->Instantiate(canvas->transform());
        return go->GetComponent<T>();
    }

    Harness h;
    int observer = 0;
    std::vector<ParentGateLog::Challenge> challenges;
    engine::GameObject* canvas = nullptr;
};

std::vector<std::string> Boxes(const ParentGate& gate) {
    std::vector<std::string> out;
    for (const auto& box : gate.textBoxes) out.push_back(box.get()->text);
    return out;
}

class ParentGateTest : public ::testing::Test {
protected:
    ParentGateTest() {
        gate = world.Make<ParentGate>(ParentGateTemplates::CODE_GATE);
        gate->Event_Success.Add([this](bool ok) { successes.push_back(ok); });
        gate->Event_Close.Add([this] { ++closes; });
    }
    /// Types the code's digits from box `from` on.
    void TypeCode(size_t from = 0) {
        // Each digit goes to the gate's current box, so that box must already be `from`. Filling
        // the last box with no other left empty sets off the check.
        for (size_t i = from; i < gate->codeValues.size(); ++i) gate->OnClickNumber(gate->codeValues[i]);
    }
    // Differs from the right digit and stays within 0 to 9: 9 gives 0.
    int WrongDigit(size_t i) const { return (gate->codeValues[i] + 1) % 10; }

    GateWorld world;
    ParentGate* gate = nullptr;
    std::vector<bool> successes;
    int closes = 0;
};

TEST_F(ParentGateTest, ShowsTheCodeAsWordsAndReportsItsDigits) {
    ASSERT_EQ(gate->codeValues.size(), 4u);
    const std::vector<std::string> words = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};
    std::string expected, digits;
    for (size_t i = 0; i < 4; ++i) {
        // Code 4, 0, 7, 1 gives "four, zero, seven, one" here and "4071" in digits.
        expected += (i ? ", " : "") + words[static_cast<size_t>(gate->codeValues[i])];
        digits += std::to_string(gate->codeValues[i]);
    }
    EXPECT_EQ(gate->textCodeDisplay.get()->text, expected);
    ASSERT_EQ(world.challenges.size(), 1u);
    EXPECT_EQ(world.challenges[0].gate, "code");
    EXPECT_EQ(world.challenges[0].answer, digits);
    EXPECT_EQ(world.challenges[0].numbers, gate->codeValues);
    EXPECT_EQ(gate->index, 0);
    // −1 marks an empty box, since 0 is a digit of its own.
    EXPECT_EQ(gate->userCode, (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(ParentGateTest, ABoxTapChoosesWhereDigitsGoAndTheLastBoxIsOverwritten) {
    gate->OnClickTextBox(2);
    gate->OnClickNumber(7);
    // Fills the last box; index cannot move past 3, so the 9 that follows replaces this 8.
    gate->OnClickNumber(8);
    gate->OnClickNumber(9);  // stays in the fourth box
    EXPECT_EQ(Boxes(*gate), (std::vector<std::string>{"", "", "7", "9"}));
    EXPECT_EQ(gate->index, 3);
    EXPECT_FALSE(gate->isTestingCode) << "the first two boxes are still empty";
    // The empty boxes are filled only after tapping them.
    gate->OnClickTextBox(0);
    gate->OnClickNumber(1);
    EXPECT_EQ(gate->index, 1);
    EXPECT_EQ(Boxes(*gate), (std::vector<std::string>{"1", "", "7", "9"}));
}

TEST_F(ParentGateTest, AWrongCodeFlashesThenClearsTheBoxesAndKeepsTheCode) {
    const std::vector<int> code = gate->codeValues;
    const std::string words = gate->textCodeDisplay.get()->text;
    gate->OnClickNumber(WrongDigit(0));
    TypeCode(1);
    EXPECT_TRUE(gate->isTestingCode);
    // Already back at the first box while the wrong digits are still shown, so a key let through
    // now would overwrite box 0.
    EXPECT_EQ(gate->index, 0);
    EXPECT_EQ(gate->boxImages[0].get()->color, gate->colorWrong);
    gate->OnClickNumber(5);  // ignored while the entry is shown as wrong
    EXPECT_EQ(gate->textBoxes[0].get()->text, std::to_string(WrongDigit(0)));

    // A little over the duration, so that the frame that ends the flash has run.
    world.h.RunFor(gate->wrongDuration + 0.05);
    EXPECT_FALSE(gate->isTestingCode);
    EXPECT_EQ(Boxes(*gate), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(gate->boxImages[3].get()->color, gate->colorNormal);
    EXPECT_EQ(gate->codeValues, code);
    EXPECT_EQ(gate->textCodeDisplay.get()->text, words);
    EXPECT_TRUE(successes.empty());

    TypeCode();  // another try at the same code
    world.h.RunFor(gate->correctDuration + 0.05);
    EXPECT_EQ(successes, std::vector<bool>{true});
}

TEST_F(ParentGateTest, ACorrectCodeReportsSuccessAfterItsDurationAndThenTakesNoKeys) {
    TypeCode();
    EXPECT_EQ(gate->boxImages[1].get()->color, gate->colorCorrect);
    // The two runs end 0.1 s before and 0.05 s after the duration, so the success must come
    // between them.
    world.h.RunFor(gate->correctDuration - 0.1);
    EXPECT_TRUE(successes.empty());
    world.h.RunFor(0.15);
    EXPECT_EQ(successes, std::vector<bool>{true});
    const std::vector<int> entered = gate->userCode;
    gate->OnClickNumber(WrongDigit(0));
    EXPECT_EQ(gate->userCode, entered);
    // Long enough for a second success, if one were still pending, to show.
    world.h.RunFor(3);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ParentGateTest, ABoxTakesItsDigitsColourOnlyOnItsRimSoTheDigitShows) {
    // The box picture and the digit are tinted alike: a filled box would hide its digit.
    const engine::Image* box = gate->boxImages[0].get();
    const engine::Texture& picture = *box->sprite.texture;
    EXPECT_EQ(picture.GetPixel32(picture.width() / 2, picture.height() / 2).a, 0) << "clear inside";
    EXPECT_GT(picture.GetPixel32(picture.width() / 2, 2).a, 200) << "the rim at the top edge";
    EXPECT_EQ(gate->textBoxes[0].get()->color, box->color);
}

TEST_F(ParentGateTest, CloseDestroysTheGateThenRaisesClose) {
    // Taken before closing, as `gate` must not be used once its object is gone; the Ref turns
    // false when that happens.
    engine::Ref<engine::GameObject> go = gate->gameObject();
    gate->OnCloseClick();
    EXPECT_EQ(closes, 1);
    world.h.RunFrames(1);
    EXPECT_FALSE(go);
}

TEST(ParentGateCodes, DigitsAreDrawnIndependentlySoTheyMayRepeat) {
    GateWorld world;
    auto* gate = world.Make<ParentGate>(ParentGateTemplates::CODE_GATE);
    bool repeated = false;
    std::set<int> seen;
    // 200 codes make chance failures negligible if digits are drawn evenly: one code has no repeat
    // with probability 0.504, and 800 digits leave hardly any chance of missing one of the ten.
    for (int i = 0; i < 200; ++i) {
        gate->GenerateCode();
        std::set<int> distinct(gate->codeValues.begin(), gate->codeValues.end());
        repeated = repeated || distinct.size() < 4;
        seen.insert(gate->codeValues.begin(), gate->codeValues.end());
    }
    EXPECT_TRUE(repeated);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// ---- Sum gate -------------------------------------------------------------------------------

class SumGateTest : public ::testing::Test {
protected:
    SumGateTest() {
        sum = world.Make<ParentGateMathsSum>(ParentGateTemplates::SUM_GATE);
        sum->ActionCorrectAnswer.Add([this] { ++corrects; });
        world.h.RunFrames(1);  // its start step draws the first sum
    }
    /// Replaces the drawn sum by one whose answer is 37.
    void Answer37() {
        // Only the answer changes, not the numbers on screen. Input is not unlocked here, so any
        // flash must be over before the call.
        sum->correctAnswer = 37;
        sum->userStrAnswer.clear();
    }
    void Type(const std::string& digits) {
        // One key per character, so every leading part is judged in turn: "42" is seen as 4, then
        // 42.
        for (char d : digits) sum->OnClick_Number(d - '0');
    }
    const engine::Color& AnswerColor() const { return sum->answerTxt.get()->color; }

    GateWorld world;
    ParentGateMathsSum* sum = nullptr;
    int corrects = 0;
};

TEST_F(SumGateTest, DrawsWithinItsBoundsAndReportsEachSum) {
    ASSERT_EQ(world.challenges.size(), 1u);
    const ParentGateLog::Challenge& first = world.challenges[0];
    EXPECT_EQ(first.gate, "sum");
    ASSERT_EQ(first.numbers.size(), 2u);
    EXPECT_EQ(sum->firstNumTxt.get()->text, std::to_string(first.numbers[0]));
    EXPECT_EQ(sum->secondNumTxt.get()->text, std::to_string(first.numbers[1]));
    EXPECT_EQ(sum->operatorTxt.get()->text, "+");
    EXPECT_EQ(first.answer, std::to_string(sum->correctAnswer));
    // With the first that makes 501 sums. If values are drawn evenly, a given one of 49 is missed
    // about 3 times in 100,000, so both ends of each range should appear.
    for (int i = 0; i < 500; ++i) sum->InitSum();
    int lowFirst = 100, highFirst = 0, lowSecond = 100, highSecond = 0;
    for (const auto& c : world.challenges) {
        lowFirst = std::min(lowFirst, c.numbers[0]);
        highFirst = std::max(highFirst, c.numbers[0]);
        lowSecond = std::min(lowSecond, c.numbers[1]);
        highSecond = std::max(highSecond, c.numbers[1]);
    }
    EXPECT_EQ(lowFirst, 5);
    EXPECT_EQ(highFirst, 49);
    EXPECT_EQ(lowSecond, 1);
    EXPECT_EQ(highSecond, 49);
}

TEST_F(SumGateTest, ReadsTypedDigitsAsOneNumber) {
    struct Case {
        std::string typed;
        bool correct, flashing;
    };
    const std::vector<Case> cases = {
        {"4", false, false},                        // 4 < 37: waits for more
        {"3", false, false},                        // 3: waits
        {"0", false, false},                        // leading zeros are read as 0
        {"03", false, false},                       // 3
        {"037", true, false},                       // 37
        {"37", true, false},  {"42", false, true},  // 42 > 37
        {"370", true, true},                        // a correct sum followed by a digit is too large
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The wait must come before Answer37: the end of a flash draws a new sum, which would
        // replace the 37.
        world.h.RunFor(1.1);  // any earlier flash is over
        Answer37();
        corrects = 0;
        Type(c.typed);
        // "370" passes 37 on its way, so it counts as correct first and then flashes, as 370 > 37.
        EXPECT_EQ(corrects > 0, c.correct);
        EXPECT_EQ(sum->IsFlashing(), c.flashing);
        EXPECT_EQ(sum->canInteract, !c.flashing);
    }
}

TEST_F(SumGateTest, AWrongAnswerFlashesRedForASecondThenDrawsANewSum) {
    Answer37();
    Type("42");
    EXPECT_EQ(AnswerColor(), (engine::Color{1, 0, 0, 1}));
    const size_t drawn = world.challenges.size();
    Type("5");  // ignored during the flash
    EXPECT_EQ(sum->userStrAnswer, "42");
    // 0.9 s and then 0.2 s put one check on each side of the one-second mark.
    world.h.RunFor(0.9);
    EXPECT_EQ(world.challenges.size(), drawn);
    world.h.RunFor(0.2);
    EXPECT_EQ(world.challenges.size(), drawn + 1);
    EXPECT_EQ(AnswerColor(), engine::Color::white());
    EXPECT_TRUE(sum->canInteract);
    EXPECT_EQ(sum->answerTxt.get()->text, "");
}

TEST_F(SumGateTest, ACorrectAnswerTurnsGreenAndKeepsKeysWorking) {
    // A shorter leading part is smaller than the answer, as 3 is than 37, so no flash can start
    // before the last digit.
    Type(std::to_string(sum->correctAnswer));
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(AnswerColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(sum->canInteract);
}

TEST_F(SumGateTest, HiddenDuringTheFlashItComesBackWithANewSumAndWorkingKeys) {
    Answer37();
    Type("99");
    ASSERT_TRUE(sum->IsFlashing());
    sum->gameObject()->SetActive(false);
    world.h.RunFor(2);
    // Counted after the hidden time, so the one new sum below is due to the reactivation alone,
    // and comes at once, with no frame run.
    const size_t drawn = world.challenges.size();
    sum->gameObject()->SetActive(true);
    EXPECT_EQ(world.challenges.size(), drawn + 1);
    EXPECT_TRUE(sum->canInteract);
    EXPECT_EQ(AnswerColor(), engine::Color::white());
    // Works only if the old "99" was dropped; otherwise these digits would be added to it.
    Type(std::to_string(sum->correctAnswer));
    EXPECT_EQ(corrects, 1);
}

}  // namespace
