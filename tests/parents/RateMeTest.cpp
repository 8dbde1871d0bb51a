// The rate prompt: the initial delay, the order of the check and the count at each start, the
// question and its answers, and what the facility remembers in the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/parents/AlertDialogTemplate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/StoredPreferences.h"
#include "engine/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "parents/AlertDialog.h"
#include "parents/ParentGateMathsSum.h"
#include "parents/RateMe.h"
#include "platform/headless/HeadlessUrlOpener.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Plays several launches of the app within one test: Launch replaces the RateMe object while the
// stored preferences stay, so counts and answers carry over from launch to launch. A launch has
// its start check behind it only after about two seconds of running, hence the RunFor(2.1) that
// follows in most tests.
class RateMeTest : public ::testing::Test {
protected:
    RateMeTest() {
        engine::Screen::SetResolution(1280, 800);
        AlertDialogTemplate::Register();
        auto opener = std::make_unique<headless::HeadlessUrlOpener>();
        urls = opener.get();
        engine::UrlOpener::Install(std::move(opener));
        // The prompt asks only when the device is online.
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The override is shared by the whole process and outlives the fixture unless it is cleared
    // here.
    ~RateMeTest() override { engine::Reachability::SetOverride(std::nullopt); }
    engine::PlayerPrefs& Store() { return engine::StoredPreferences::Get(); }

    /// One launch: a fresh RateMe with the defaults.
    RateMe* Launch() {
        // Destroys at once, not at the end of a frame, so the old prompt is gone before its
        // successor is created.
        if (rateMe) engine::Object::DestroyImmediate(rateMe->gameObject());
        engine::Engine::Current().BeginBuild();  // scene values are set before its creation step
        rateMe = engine::GameObject::Create("RateMe")->AddComponent<RateMe>();
        rateMe->zb_androidPlayStoreAppBundleId = "com.example.zorbly";
        engine::Engine::Current().EndBuild();
        return rateMe;
    }
    std::string ShownMessage() const {
        const AlertDialog* dialog = AlertDialog::Current();
        // The placeholder makes a missing dialog show up as a readable mismatch in EXPECT_EQ
        // instead of a null dereference.
        return dialog ? dialog->messageText.get()->text : "(no dialog)";
    }

    Harness h;
    headless::HeadlessUrlOpener* urls = nullptr;
    RateMe* rateMe = nullptr;
};

TEST_F(RateMeTest, IgnoresEveryRequestBeforeItsInitialDelay) {
    Launch();
    // 1.9 s here and 0.2 s below bracket the initial delay, which ends somewhere between 1.9 and
    // 2.1 s.
    h.RunFor(1.9);
    EXPECT_FALSE(rateMe->isEnabled);
    // Requests made too early are dropped, not queued: after the delay has passed there is still
    // no dialog.
    rateMe->ShowAlertPopupAfterReset();
    rateMe->ShowAlertPopup();
    rateMe->ShowRatePopup();
    EXPECT_EQ(AlertDialog::Current(), nullptr);
    h.RunFor(0.2);
    EXPECT_TRUE(rateMe->isEnabled);
    EXPECT_EQ(AlertDialog::Current(), nullptr) << "first session: the conditions are not met";
}

TEST_F(RateMeTest, EachStartChecksBeforeItCountsItsEvent) {
    // Sessions 1 and 2 see 0 and 1 counted events: below two, nothing is asked.
    for (int launch = 1; launch <= 2; ++launch) {
        Launch();
        h.RunFor(2.1);
        EXPECT_EQ(AlertDialog::Current(), nullptr) << "launch " << launch;
        EXPECT_EQ(Store().GetInt(RatePrompt::KEY_SESSIONS), launch);
        EXPECT_EQ(Store().GetInt(RatePrompt::KEY_EVENTS), launch);
    }
    // The third start sees 2 counted events, which is enough to ask, and then adds its own, so the
    // stored count reads 3. Counting before checking would have brought the question one launch
    // sooner.
    Launch();
    h.RunFor(2.1);
    EXPECT_EQ(ShownMessage(), "Are you enjoying the game?");
    EXPECT_EQ(AlertDialog::Current()->titleText.get()->text, "Feedback");
    EXPECT_EQ(Store().GetInt(RatePrompt::KEY_EVENTS), 3);
}

TEST_F(RateMeTest, TheQuestionComesOnlyWhileTheDeviceIsOnline) {
    struct Case {
        engine::NetworkReachability network;
        bool asked;
    };
    const Case cases[] = {
        {engine::NetworkReachability::NotReachable, false},
        {engine::NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Reachability::ToString(c.network));
        // Takes each case back to a first session, so that the two launches below leave exactly 2
        // counted events.
        Store().DeleteAll();
        for (int launch = 1; launch <= 2; ++launch) {
            Launch();
            h.RunFor(2.1);
        }
        // Changed only for the third launch; the network is then the one condition that differs
        // between the cases.
        engine::Reachability::SetOverride(c.network);
        Launch();  // the third start: every other condition holds
        h.RunFor(2.1);
        EXPECT_EQ(AlertDialog::Current() != nullptr, c.asked);
        EXPECT_EQ(Store().GetInt(RatePrompt::KEY_EVENTS), 3) << "the start is counted all the same";
        // Answers the dialog so that it does not stay open into the next case, where it would be
        // mistaken for a new question.
        if (AlertDialog* dialog = AlertDialog::Current()) dialog->OnNo();
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // A hook of its own answers instead of the system.
    Launch();
    // Put in place after the launch but before the delay ends, when the start check asks it. The
    // override still reports a connection, so the silence has to come from the hook.
    rateMe->facility().isOnline = [] { return false; };
    h.RunFor(2.1);
    EXPECT_EQ(AlertDialog::Current(), nullptr);
}

TEST_F(RateMeTest, YesShowsTheRatePromptWhateverTheConditionsAndRatingNeedsTheSum) {
    Launch();
    h.RunFor(2.1);
    // Makes sure this is a session in which the prompt would not come by itself; otherwise the
    // test would prove nothing about Yes.
    ASSERT_FALSE(rateMe->facility().AreConditionsMet());
    rateMe->ShowAlertPopup();
    // Yes closes the question and opens a second dialog, the rate prompt. Current() has to be read
    // again, as the pointer to the first one is no longer usable.
    AlertDialog::Current()->OnYes();
    AlertDialog* prompt = AlertDialog::Current();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(ShownMessage(), "Would you like to rate the game?");
    EXPECT_EQ(prompt->laterLabel.get()->text, "Maybe later");
    EXPECT_TRUE(prompt->laterButton.get()->gameObject()->activeSelf());

    prompt->OnYes();  // the sum gate comes first
    ParentGateMathsSum* gate = prompt->gate.get();
    ASSERT_TRUE(gate->gameObject()->activeSelf());
    h.RunFrames(1);
    EXPECT_TRUE(urls->Opened().empty());
    // No frame runs after the last digit, so opening the store page, recording the rating and
    // closing the dialog all happen within that click.
    for (char d : std::to_string(gate->correctAnswer)) gate->OnClick_Number(d - '0');
    EXPECT_EQ(urls->Opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.zorbly"});
    EXPECT_EQ(AlertDialog::Current(), nullptr);
    EXPECT_EQ(Store().GetInt(RatePrompt::KEY_RATED), 1);
    EXPECT_FALSE(rateMe->facility().AreConditionsMet());
}

TEST_F(RateMeTest, NoOnTheQuestionShowsNothingMore) {
    Launch();
    h.RunFor(2.1);
    rateMe->ShowAlertPopup();
    AlertDialog::Current()->OnNo();
    EXPECT_EQ(AlertDialog::Current(), nullptr);
    EXPECT_TRUE(urls->Opened().empty());
}

TEST_F(RateMeTest, RejectionAndPostponingAreRemembered) {
    // The third launch is the first to ask by itself, so the question is open when the loop ends.
    for (int i = 0; i < 3; ++i) {
        Launch();
        h.RunFor(2.1);
    }
    ASSERT_NE(AlertDialog::Current(), nullptr);
    AlertDialog::Current()->OnYes();    // the question
    AlertDialog::Current()->OnLater();  // the prompt: maybe later
    EXPECT_FALSE(Store().GetString(RatePrompt::KEY_POSTPONED).empty());
    EXPECT_TRUE(rateMe->facility().AreConditionsMet()) << "no cool-down after postponing";
    // Brings the rate prompt back directly, without the question, so that it can now be rejected.
    rateMe->ShowRatePopup();
    AlertDialog::Current()->OnNo();  // rejected
    EXPECT_EQ(Store().GetInt(RatePrompt::KEY_REJECTED), 1);
    EXPECT_FALSE(rateMe->facility().AreConditionsMet());
    // A fourth launch with enough events: only the stored rejection keeps the prompt away.
    Launch();
    h.RunFor(2.1);
    EXPECT_EQ(AlertDialog::Current(), nullptr);
    EXPECT_EQ(Store().GetInt(RatePrompt::KEY_SESSIONS), 4) << "keys of its own, kept across launches";
}

TEST_F(RateMeTest, TheFirstAnswerWinsAndTheDialogIsGoneAtOnce) {
    Launch();
    h.RunFor(2.1);
    int yes = 0;
    AlertDialog* dialog =
        AlertDialog::Open(AlertDialogTemplate::PATH, {.title = "T", .message = "M", .onYes = [&] { ++yes; }});
    // Turns false once the dialog is destroyed, which the raw pointer cannot show; after OnYes
    // `dialog` must not be used.
    engine::Ref<AlertDialog> ref = dialog;
    // No handler for a later answer was passed to Open, and the button for it is hidden.
    EXPECT_FALSE(dialog->laterButton.get()->gameObject()->activeSelf());
    dialog->OnYes();
    EXPECT_FALSE(ref);
    EXPECT_EQ(yes, 1);
}

}  // namespace
