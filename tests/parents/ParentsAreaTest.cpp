// The parents screen built from its template beside an application manager: its opening and
// closing, tabs and panels, the settings and the reset, the mute help, and the links behind
// their sum gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/parents/AlertDialogTemplate.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/parents/ParentsScreenTemplate.h"
#include "core/GameTransitionManager.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "core/SaveGameData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StoredPreferences.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "parents/AlertDialog.h"
#include "parents/DeletePopup.h"
#include "parents/MoreInfoButton.h"
#include "parents/MuteButton.h"
#include "parents/MuteHelpPanel.h"
#include "parents/PanelSettings.h"
#include "parents/PanelZorbly.h"
#include "parents/ParentGateMathsSum.h"
#include "parents/ParentsScreen.h"
#include "parents/RateMe.h"
#include "platform/headless/HeadlessUrlOpener.h"
#include "support/Harness.h"

using testing_support::Harness;
using Panel = ParentsScreen::CurrentPanelEnum;

namespace {

// Walks the components of type T, inactive ones included because of the `true`, and returns the
// first whose object carries exactly this name, or nullptr. Closed panels, popups and gates can
// therefore be found before they are shown. When several objects share a name, the caller gets
// whichever the search lists first.
template <class T>
T* Find(const std::string& name) {
    for (T* c : engine::GameObject::FindObjectsOfType<T>(true))
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

// An unset reference counts as not active, so EXPECT_FALSE(Active(...)) also passes for a field
// that was never wired. Only the object's own flag is read: a panel under an inactive parent still
// counts as active.
bool Active(const engine::Ref<engine::RectTransform>& rect) {
    return rect && rect.get()->gameObject()->activeSelf();
}

// Builds the manager, the rate prompt and an empty canvas before each test; the parents screen
// itself comes only with Open, so a test can prepare saved data or wait out the rate prompt's
// delay first. The templates are registered and the opener installed before anything is built. The
// pointers held here own nothing.
class ParentsAreaTest : public ::testing::Test {
protected:
    ParentsAreaTest() {
        engine::Screen::SetResolution(1280, 800);
        ParentsScreenTemplate::Register();
        ParentGateTemplates::Register();
        AlertDialogTemplate::Register();
        // The raw pointer has to be taken before the move, which leaves `opener` empty. From then
        // on UrlOpener owns the object, and `urls` is good only while that opener stays installed.
        auto opener = std::make_unique<headless::HeadlessUrlOpener>();
        urls = opener.get();
        engine::UrlOpener::Install(std::move(opener));

        // Objects made between BeginBuild and EndBuild have their creation step held back, so the
        // addresses assigned below are in place when it runs.
        engine::Engine::Current().BeginBuild();
        engine::GameObject* managerGo = engine::GameObject::Create("Manager");
        managerGo->AddComponent<GameTransitionManager>();
        manager = managerGo->AddComponent<Manager>();
        // Stored percent-encoded: %3A is a colon, %2F a slash, %3F a question mark and %3D an
        // equals sign. The store link test depends on this form, since it expects the decoded
        // address to be opened.
        manager->appUrlGlimmerkinAndroid =
            "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dzorbly";
        manager->appUrlTallywickAndroid = "https://example.org/tallywick";
        rateMe = engine::GameObject::Create("RateMe")->AddComponent<RateMe>();
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        engine::Engine::Current().EndBuild();
        h.RunFrames(1);
    }

    /// Opens the area as the UI shell does, with `first` shown first.
    void Open(Panel first = Panel::About) {
        // Built inactive, so the first panel can be chosen before the screen's first enabling.
        canvas->SetActive(false);
        engine::GameObject* go =
            engine::Resources::LoadTemplate(ParentsScreenTemplate::PATH)->Instantiate(canvas->transform());
        screen = go->GetComponent<ParentsScreen>();
        // Must be set while the canvas is still inactive; the screen picks its opening panel at
        // its first enabling, which the SetActive(true) below brings about.
        screen->firstPanel = first;
        screen->HomeClickEvent.Add([this] { ++homes; });
        canvas->SetActive(true);
        // Lets the opening animation finish, so that tests start with the screen at full scale and
        // alpha.
        h.RunFor(0.6);
    }
    SaveGameData& Saved() { return *manager->SavedData(); }
    engine::PlayerPrefs& Store() { return engine::StoredPreferences::Get(); }

    /// Opens `link`'s gate and types its sum (or `wrong` more than it).
    void SolveGate(ParentGateMathsSum* gate, bool right = true) {
        // Gives the gate time to open before digits are typed. `correctAnswer` is read only after
        // this wait, so the sum answered is the one on show now. The wrong answer is the fixed
        // text 99, which is wrong as long as the sum drawn is not 99 itself.
        h.RunFor(0.4);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(gate->gameObject()->activeInHierarchy());
        const std::string typed = right ? std::to_string(gate->correctAnswer) : "99";
        // Sends one click for each digit, left to right: for 12 the gate gets 1, then 2.
        // Subtracting '0' turns the character into its number, which holds only for answers
        // without a minus sign.
        for (char d : typed) gate->OnClick_Number(d - '0');
        h.RunFor(0.4);
    }

    // Declared first, so it exists before the constructor body uses the engine and is destroyed
    // after the other members.
    Harness h;
    headless::HeadlessUrlOpener* urls = nullptr;
    Manager* manager = nullptr;
    RateMe* rateMe = nullptr;
    engine::GameObject* canvas = nullptr;
    ParentsScreen* screen = nullptr;
    int homes = 0;
};

TEST_F(ParentsAreaTest, OpensOnItsFirstPanelWithTheLetterAppTabHidden) {
    // Drops whatever was logged during setup, because the test ends by comparing the complete list
    // of events.
    h.ClearEvents();
    Open(Panel::About);
    EXPECT_EQ(h.EventCount("PARENTS_SECTION"), 1u);
    EXPECT_TRUE(Active(screen->panelAbout));
    EXPECT_TRUE(Active(screen->tabAboutOn));
    EXPECT_FALSE(Active(screen->panelSettings));
    EXPECT_FALSE(Active(screen->tabSettingsOn));
    EXPECT_FALSE(Active(screen->tabZorbly));
    EXPECT_FLOAT_EQ(screen->canvasGroup.get()->alpha, 1);
    EXPECT_FLOAT_EQ(screen->transform()->localScale().x, 1);

    screen->OnSettingsClick();
    EXPECT_TRUE(Active(screen->panelSettings));
    EXPECT_TRUE(Active(screen->tabSettingsOn));
    EXPECT_FALSE(Active(screen->panelAbout));
    EXPECT_FALSE(Active(screen->tabAboutOn));
    screen->OnTallywickClick();
    screen->OnGlimmerkinClick();
    screen->OnAboutClick();
    // Compares the whole sequence: one event for opening, then one for each tab click in click
    // order. A missing, doubled or reordered event fails here.
    EXPECT_EQ(h.EventNames(),
              (std::vector<std::string>{"PARENTS_SECTION", "PARENTS_TAB_SETTINGS", "PARENTS_TAB_TALLYWICK",
                                        "PARENTS_TAB_GLIMMERKIN", "PARENTS_TAB_ABOUT"}));
}

TEST_F(ParentsAreaTest, WithNoFirstPanelNothingIsShown) {
    Open(Panel::None);
    for (const auto& panel : screen->panels) EXPECT_FALSE(Active(panel));
    for (const auto& look : screen->tabsOn) EXPECT_FALSE(Active(look));
}

// Brackets the closing animation: at 0.3 s the home event has not been raised, at 0.5 s it has
// been raised once in spite of the two clicks. Interaction is already off before a single frame
// has run.
TEST_F(ParentsAreaTest, HomeAnimatesOutOnceAndNothingInsideTakesTapsMeanwhile) {
    Open();
    screen->OnHomeClick();
    screen->OnHomeClick();
    EXPECT_FALSE(screen->canvasGroup.get()->interactable);
    h.RunFor(0.3);
    EXPECT_EQ(homes, 0);
    h.RunFor(0.2);
    EXPECT_EQ(homes, 1);
    EXPECT_NEAR(screen->transform()->localScale().x, 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(screen->canvasGroup.get()->alpha, 0);
}

TEST_F(ParentsAreaTest, LetterModeTogglesAreAlwaysOppositeAndStoredAtOnce) {
    Open(Panel::Settings);
    auto* settings = Find<PanelSettings>("PanelSettings");
    ASSERT_NE(settings, nullptr);
    engine::Toggle* sounds = settings->toggleLetterSounds.get();
    engine::Toggle* names = settings->toggleLetterNameSounds.get();
    EXPECT_TRUE(sounds->isOn());
    EXPECT_FALSE(names->isOn());

    // The change handler switches the partner toggle off in turn. That second change must not
    // count as a choice of its own, which is why exactly one event is expected below.
    names->SetIsOn(true);  // as a tap does
    EXPECT_TRUE(names->isOn());
    EXPECT_FALSE(sounds->isOn());
    EXPECT_TRUE(Saved().HearLetterNames());
    EXPECT_EQ(Store().GetInt(Globals::HEAR_LETTER_NAMES), 1);
    EXPECT_EQ(Saved().GetLetterNameOrSound(), "name");
    ASSERT_EQ(h.EventCount("PARENTS_CHANGE_LETTER_MODE"), 1u);
    // The event carries the mode being left, not the one chosen: switching to names reports
    // "sounds", and switching back reports "names".
    EXPECT_EQ(h.Events().back().data, (std::map<std::string, std::string>{{"mode", "sounds"}}));

    sounds->SetIsOn(true);
    EXPECT_FALSE(names->isOn());
    EXPECT_FALSE(Saved().HearLetterNames());
    EXPECT_EQ(h.Events().back().data, (std::map<std::string, std::string>{{"mode", "names"}}));

    sounds->SetIsOn(false);  // tapping the chosen one switches to the other
    EXPECT_TRUE(names->isOn());
    EXPECT_TRUE(Saved().HearLetterNames());
    // Three switches, three events: names on, sounds on, sounds off.
    EXPECT_EQ(h.EventCount("PARENTS_CHANGE_LETTER_MODE"), 3u);
}

TEST_F(ParentsAreaTest, SwitchesStoreTheirTruncatedValueAndPop) {
    Open(Panel::Settings);
    auto* settings = Find<PanelSettings>("PanelSettings");
    engine::Slider* autoplay = settings->sliderAutoplay.get();
    engine::Slider* paint = settings->sliderPlayPaintSounds.get();
    EXPECT_FLOAT_EQ(autoplay->value(), 1);
    // Clears earlier cues so that the count below covers only the three SetValue calls.
    h.ClearCues();
    // Truncation, not rounding, decides what is stored: 0.99 becomes 0, where rounding would give
    // 1.
    autoplay->SetValue(0.99f);
    EXPECT_EQ(Saved().AutoPlayCharacters(), 0);
    EXPECT_EQ(Store().GetInt(Globals::AUTOPLAY_CHARACTERS), 0);
    paint->SetValue(0);
    EXPECT_EQ(Saved().PlayPaintSounds(), 0);
    paint->SetValue(1);
    EXPECT_EQ(Store().GetInt(Globals::PLAY_PAINT_SOUNDS), 1);
    EXPECT_EQ(h.CueCount(ParentsScreenTemplate::CUE_POP), 3u);

    // The switch's own tap area flips it.
    auto* flip = Find<engine::Button>("Flip");
    ASSERT_NE(flip, nullptr);
    // The slider sits on the parent of the tap area. Its value is remembered because the search by
    // name does not say which switch this one belongs to; only the change matters.
    const float before = flip->transform()->parent()->gameObject()->GetComponent<engine::Slider>()->value();
    flip->onClick.Raise();
    EXPECT_NE(flip->transform()->parent()->gameObject()->GetComponent<engine::Slider>()->value(), before);
}

TEST_F(ParentsAreaTest, ResetErasesProgressKeepsTheNameChoiceAndAsksTheQuestionWithItsNote) {
    // Set to true, the opposite of the default, so that its survival can be told apart from a
    // reset to the default.
    Saved().SetHearLetterNames(true);
    Saved().SaveGameComplete("a", 1);
    Saved().SaveGameComplete("q", 3);
    h.RunFor(2.1);  // the rate prompt takes requests now
    ASSERT_TRUE(rateMe->isEnabled);
    Open(Panel::Settings);
    auto* settings = Find<PanelSettings>("PanelSettings");
    settings->OnDeleteSavedData();
    DeletePopup* popup = settings->deletePopup.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    h.RunFor(0.35);
    popup->OnClickYes();
    popup->OnClickYes();  // a second tap resets nothing more
    EXPECT_EQ(h.EventCount("PARENTS_RESET_PROGRESS"), 1u);
    // Checks each letter, also those never played, for four zeros. The name choice and the cached
    // save data are checked after this, so both the store and the memory must agree.
    for (const std::string& letter : Globals::ALPHABET_ARR)
        EXPECT_EQ(Store().GetString(Globals::ALPHABET + "_" + letter), "0000") << letter;
    EXPECT_EQ(Store().GetInt(Globals::HEAR_LETTER_NAMES), 1);
    EXPECT_FALSE(Saved().GetSaveGame("a", 1));

    // No frame has run since the Yes click, so the dialog must already be open by the time
    // OnClickYes returns; the popup itself only disappears after its closing animation.
    AlertDialog* dialog = AlertDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->messageText.get()->text.rfind("Your progress has been reset.\n\n", 0), 0u);
    EXPECT_EQ(dialog->messageText.get()->text, "Your progress has been reset.\n\nAre you enjoying the game?");
    h.RunFor(0.25);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(ParentsAreaTest, NoClosesTheResetQuestionWithNothingErased) {
    Saved().SaveGameComplete("b", 2);
    Open(Panel::Settings);
    auto* settings = Find<PanelSettings>("PanelSettings");
    settings->OnDeleteSavedData();
    settings->deletePopup.get()->OnClickNo();
    h.RunFor(0.3);
    EXPECT_FALSE(settings->deletePopup.get()->gameObject()->activeSelf());
    EXPECT_TRUE(Saved().GetSaveGame("b", 2));
}

TEST_F(ParentsAreaTest, FourQuickTapsOnTheSoundButtonShowTheHelpAndAPauseStartsAgain) {
    Open(Panel::About);
    auto* mute = Find<MuteButton>("MuteButton");
    ASSERT_NE(mute, nullptr);
    MuteHelpPanel* help = mute->muteHelpPanel.get();
    for (int i = 0; i < 3; ++i) {
        mute->ToggleMute();
        h.RunFor(0.5);
    }
    // With the 0.5 s already run after the third tap, the pause is 1.5 s. The next tap then counts
    // as the first, and three more at gaps of 0.8 s make four. Had the count survived the pause,
    // that next tap would have shown the help too early.
    h.RunFor(1.0);  // too long: the count starts again
    mute->ToggleMute();
    EXPECT_FALSE(help->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) {
        h.RunFor(0.8);
        mute->ToggleMute();
    }
    EXPECT_TRUE(help->gameObject()->activeSelf());
    EXPECT_EQ(help->numClicks, 0);
    help->Hide();
    EXPECT_FALSE(help->gameObject()->activeSelf());
}

TEST_F(ParentsAreaTest, TheWebLinkOpensOnlyAfterItsSum) {
    Open(Panel::Glimmerkin);
    auto* more = Find<MoreInfoButton>("MoreInfoButton");
    ASSERT_NE(more, nullptr);
    ParentGateMathsSum* gate = more->parentGateMathsSum.get();
    EXPECT_FALSE(gate->gameObject()->activeSelf());

    // The click only brings up the gate; the address is opened from the gate's correct answer.
    more->Clicked();
    SolveGate(gate, false);
    EXPECT_TRUE(urls->Opened().empty());
    EXPECT_EQ(h.EventCount("PARENTS_LINK_CLICKED"), 0u);

    h.RunFor(1.1);  // the flash is over and a new sum is drawn
    SolveGate(gate, true);
    EXPECT_EQ(urls->Opened(), std::vector<std::string>{ParentsScreenTemplate::GLIMMERKIN_SITE});
    ASSERT_EQ(h.EventCount("PARENTS_LINK_CLICKED"), 1u);
    EXPECT_EQ(h.Events().back().data,
              (std::map<std::string, std::string>{{"url", ParentsScreenTemplate::GLIMMERKIN_SITE}}));
    EXPECT_FALSE(gate->gameObject()->activeSelf()) << "the gate closes after the link";
}

TEST_F(ParentsAreaTest, TheLetterAppsStoreLinkIsDecodedAndOpenedAfterItsSum) {
    Open(Panel::Zorbly);
    auto* zorbly = Find<PanelZorbly>("PanelZorbly");
    ParentGateMathsSum* gate = zorbly->parentGateMathsSum.get();
    zorbly->OnDownloadClick();
    SolveGate(gate);
    EXPECT_EQ(urls->Opened(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=zorbly"});
    EXPECT_EQ(h.EventCount("TRAILER_PARENT_GATE_SUCCESS"), 1u);
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "the gate stays open";
    // Closes the gate and the modal together, with an animation that 0.3 s is enough for.
    zorbly->OnCloseClick();
    h.RunFor(0.3);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(zorbly->modal.get()->activeSelf());
}

TEST_F(ParentsAreaTest, ABadStoreAddressOpensNothingAndSaysWhich) {
    Open(Panel::Zorbly);
    auto* zorbly = Find<PanelZorbly>("PanelZorbly");
    struct Case {
        std::string stored, logged;
    };
    // Each case stops at a different step: nothing to decode, a scheme refused after %3A has
    // become a colon, and "%2%", where a second hex digit is missing.
    for (const Case& c : std::vector<Case>{{"", "it is empty"},
                                           {"javascript%3Aalert(1)", "scheme \"javascript\""},
                                           {"https%3A%2F%2Fexample.org%2%", "not valid percent-encoding"}}) {
        SCOPED_TRACE(c.stored);
        manager->appUrlGlimmerkinAndroid = c.stored;
        // Without this a warning left by the previous case could satisfy the check. The list of
        // opened addresses is not cleared, so it must stay empty across all the cases.
        h.ClearLog();
        zorbly->OnParentGateCorrect();
        EXPECT_TRUE(urls->Opened().empty());
        EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, c.logged));
    }
}

}  // namespace
