// The two trailer pop-ups as the game builds them: the downloaded trailer launched from its
// button (music muted from the tap to the close, the video streamed from the content server),
// and the film button's game trailer (its own clip, the analytics events, the store link's delay).
#include <gtest/gtest.h>

#include "art/Png.h"
#include "content/SceneBuild.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/trailers/TrailerArt.h"
#include "content/trailers/TrailersContent.h"
#include "core/Manager.h"
#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "parents/ParentGate.h"
#include "parents/ParentGateMathsSum.h"
#include "platform/headless/HeadlessUrlOpener.h"
#include "trailers/TrailerButton.h"
#include "trailers/TrailerWorld.h"
#include "trailers/VideoTrailer.h"
#include "trailers/marrowind/UIVideoPlayer.h"
#include "trailers/marrowind/VideoTrailer.h"

namespace {

namespace fs = std::filesystem;
using trailers_test::LoopbackServer;
using trailers_test::TrailerWorld;

// SetUp registers the film trailer under this key and the tests load it by the same key, so both
// sides must use this one constant.
const std::string GAME_TRAILER = "Prefabs/TestGameTrailer";

// GoogleTest builds a new fixture for each test, so no scene, served file or request list carries
// over. The server is declared after the world and is therefore destroyed before it.
class PopupsTest : public ::testing::Test {
protected:
    TrailerWorld world;
    LoopbackServer server;

    void SetUp() override {
        // The trailer button asks for nothing unless it sees a local network, so the tests fix the
        // answer instead of depending on the machine they run on.
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ParentGateTemplates::Register();
        TrailersContent::Register(GAME_TRAILER);
    }
    // The override is static state, not part of the fixture, so it has to be cleared here or it
    // would reach the next test.
    void TearDown() override { engine::Reachability::SetOverride(std::nullopt); }

    // Null means either that no object has this name or that the object has no Button.
    static engine::Button* ButtonNamed(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }

    /// The title's downloaded trailer button, shown from a served description, icon and video.
    TrailerButton* ShownTrailerButton() {
        // The server is given files by path, so the clip and the icon are first written to the
        // world's temporary folder.
        const fs::path clip = world.h.tempDir() / "t.webm";
        EXPECT_TRUE(trailers_test::MakeClip(clip, {.pictures = 30}));
        server.ServeFile("/trailers/t.webm", clip, "video/webm");
        const fs::path icon = world.h.tempDir() / "icon.png";
        EXPECT_TRUE(art::WritePng(*engine::Resources::LoadTexture(TrailerArt::CONTENT_ICON), icon.string()));
        server.ServeFile("/trailers/icon.png", icon, "image/png");
        // The video and icon addresses are relative and get joined to the server's base address;
        // the store address is absolute and is used as it stands.
        server.Serve("/trailers/tallywick.json",
                     R"({"VideoUrl":"trailers/t.webm","IconUrl":"trailers/icon.png",
                         "AppUrl_Google":"https://play.example/app"})",
                     200, "application/json");
        // The button takes its content server while it is being built, so the test server has to
        // be set before the build and the default can be put back straight after it.
        TrailersContent::SetContentServer(server.Base());
        engine::Engine::Current().BeginBuild();
        engine::GameObject* canvas = SceneBuild::Canvas("UICanvas", 0, true);
        TrailerButton* button = TrailersContent::BuildDownloadedTrailerButton(
            SceneBuild::Stretch("TitleScreen", canvas->transform()), "pop");
        // Shortened before any frame has run, so that the wait for the button below fits well
        // inside its 2 s limit.
        button->initialWait = 0.1f;
        engine::Engine::Current().EndBuild();
        TrailersContent::SetContentServer(TrailersContent::DEFAULT_CONTENT_SERVER);
        // Becoming interactable is the sign that the description and the icon both arrived. The
        // wait keeps running frames until then, and fails the expectation after 2 s.
        EXPECT_TRUE(world.h.RunUntil([&] { return button->btn.get()->interactable; }, 2));
        world.h.RunFor(0.4);
        return button;
    }
};

// Follows one pop-up from tap to removal. Checks that sit directly after a call, with no frames
// run in between, demand that the effect is immediate.
TEST_F(PopupsTest, TheDownloadedTrailerPlaysItsVideoWithTheMusicMuted) {
    TrailerButton* button = ShownTrailerButton();
    auto& audio = engine::AudioManager::Instance();
    EXPECT_FALSE(audio.PlaylistsMuted());

    // The handler is called directly, so the muting and the new pop-up must both be there when it
    // returns.
    button->UE_OnClick();
    EXPECT_TRUE(audio.PlaylistsMuted()) << "muted at the tap";
    engine::GameObject* popup = engine::GameObject::Find("DownloadedTrailer");
    ASSERT_TRUE(popup);
    auto* view = popup->GetComponent<Marrowind::VideoTrailer>();
    Marrowind::UIVideoPlayer* player = view->GetUIVideoPlayer();
    // The description said "trailers/t.webm"; the base address already ends in a slash, so plain
    // joining gives the full address.
    EXPECT_EQ(player->videoToPlayURL, server.Base() + "trailers/t.webm");

    // The panel pops in, then the video streams into the pop-up's picture.
    ASSERT_TRUE(world.h.RunUntil([&] { return player->image.get()->texture != nullptr; }, 2));
    engine::VideoPlayer* video = player->videoPlayer.get();
    ASSERT_TRUE(video && video->isPlaying());
    // A picture alone would not prove where the video came from; the server's own request list
    // does.
    EXPECT_NE(std::find(server.Requests().begin(), server.Requests().end(), "/trailers/t.webm"),
              server.Requests().end());

    engine::Button* buy = ButtonNamed("TrailerStoreButton");
    ASSERT_TRUE(buy);
    // The store button has to be asleep still when the first picture is up. Running the whole
    // delay from here is enough to wake it, since part of that time has already passed.
    EXPECT_FALSE(buy->interactable);
    world.h.RunFor(TrailersContent::HIDDEN_BUY_BUTTON_DELAY);
    EXPECT_TRUE(buy->interactable) << "the store button wakes after its delay";

    // Closing unmutes at the tap, before the closing animation; then the pop-up goes.
    view->OnClick_Close();
    EXPECT_FALSE(audio.PlaylistsMuted());
    EXPECT_TRUE(engine::GameObject::Find("DownloadedTrailer"));
    // Closing is allowed half the opening time, with 0.05 s added so that the last frame of the
    // animation and the removal fall inside the run.
    world.h.RunFor(0.5 * TrailersContent::POPUP_IN_SECONDS + 0.05);
    EXPECT_FALSE(engine::GameObject::Find("DownloadedTrailer"));
}

// Takes the store path twice over: two taps in a row must leave one gate, and the right code on
// that gate must open the address from the description exactly once.
TEST_F(PopupsTest, ACorrectCodeOpensTheAndroidAddressAndAStoreTapReplacesAShownGate) {
    std::vector<std::string> opened;
    // Addresses go to the headless opener during the test, and the observer collects them for
    // comparison.
    engine::UrlOpener::Install(std::make_unique<headless::HeadlessUrlOpener>());
    // The observer holds a reference to the local `opened`, so it must be removed before the test
    // returns.
    const int observer =
        engine::UrlOpener::AddObserver([&](const std::string& url) { opened.push_back(url); });
    ShownTrailerButton()->UE_OnClick();
    auto* view = engine::GameObject::Find("DownloadedTrailer")->GetComponent<Marrowind::VideoTrailer>();
    world.h.RunFor(TrailersContent::HIDDEN_BUY_BUTTON_DELAY + 0.1);

    ButtonNamed("TrailerStoreButton")->onClick.Raise();
    // The gate must exist as soon as the tap returns. This pointer is kept only to be compared
    // with the second one, because its gate is removed later in the test.
    ParentGate* first = view->parentGate.get();
    ASSERT_TRUE(first);
    ButtonNamed("TrailerStoreButton")->onClick.Raise();
    ParentGate* second = view->parentGate.get();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "a second tap replaces the gate";
    // 0.45 s is just past the 0.4 s after which the replaced gate is removed, so a count of one
    // shows that the old gate went and the new one stayed.
    world.h.RunFor(0.45);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ParentGate>().size(), 1u) << "the first goes 0.4 s later";

    // The digits are read from the gate itself and entered in order, so the test works for
    // whatever code the gate chose.
    for (int digit : second->codeValues) second->OnClickNumber(digit);
    // The gate's effects are checked once its correctDuration has passed, with 0.1 s to spare. By
    // then the view must also have let go of the gate.
    world.h.RunFor(second->correctDuration + 0.1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/app"});
    EXPECT_FALSE(view->parentGate.get());
    engine::UrlOpener::RemoveObserver(observer);
}

// The code entered is correct, so if nothing opens, it is the address that was refused and not the
// gate that stayed shut.
TEST_F(PopupsTest, AStoreAddressThatIsNotHttpIsNotOpenedAndNamed) {
    std::vector<std::string> opened;
    engine::UrlOpener::Install(std::make_unique<headless::HeadlessUrlOpener>());
    const int observer =
        engine::UrlOpener::AddObserver([&](const std::string& url) { opened.push_back(url); });
    TrailerButton* button = ShownTrailerButton();
    // The served description is a good one, so the button appears as usual; the address is swapped
    // in the parsed data before the tap hands it to the pop-up.
    button->data->AppUrl_Google = "javascript:alert(1)";
    button->UE_OnClick();
    auto* view = engine::GameObject::Find("DownloadedTrailer")->GetComponent<Marrowind::VideoTrailer>();
    // Called directly, which avoids waiting for the store button to wake.
    view->ShowParentGate();
    ParentGate* gate = view->parentGate.get();
    ASSERT_TRUE(gate);
    for (int digit : gate->codeValues) gate->OnClickNumber(digit);
    world.h.RunFor(gate->correctDuration + 0.1);
    EXPECT_TRUE(opened.empty());
    // The warning has to contain the refused address, so that the log tells which one it was.
    EXPECT_TRUE(world.h.HasLog(engine::LogLevel::Warning, "javascript:alert(1)"));
    engine::UrlOpener::RemoveObserver(observer);
}

TEST_F(PopupsTest, ATrailerWhoseVideoCannotBePlayedCanStillBeClosed) {
    TrailerButton* button = ShownTrailerButton();
    // Changed only after the button is shown. The server was given no file at this path, so the
    // failure comes when the pop-up asks for the video.
    button->data->VideoUrl = "trailers/missing.webm";
    button->UE_OnClick();
    auto* view = engine::GameObject::Find("DownloadedTrailer")->GetComponent<Marrowind::VideoTrailer>();
    world.h.RunFor(2);
    EXPECT_FALSE(view->GetUIVideoPlayer()->image.get()->texture) << "no picture";
    // With no picture ever shown, closing must still do both of its jobs: remove the pop-up and
    // unmute the playlists.
    view->OnClick_Close();
    world.h.RunFor(1);
    EXPECT_FALSE(engine::GameObject::Find("DownloadedTrailer"));
    EXPECT_FALSE(engine::AudioManager::Instance().PlaylistsMuted());
}

TEST_F(PopupsTest, TheGameTrailerPlaysItsClipAndWakesTheStoreLinkAfter38Seconds) {
    engine::GameObject* popup = engine::Resources::LoadTemplate(GAME_TRAILER)->Instantiate();
    auto* view = popup->GetComponent<VideoTrailer>();
    // One frame is enough for the opening event. Comparing the whole list also shows that no other
    // event was sent with it.
    world.h.RunFrames(1);
    EXPECT_EQ(world.h.EventNames(), std::vector<std::string>{"TRAILER_OPENED"});
    engine::GameObject* quad = view->videoQuad.get();
    EXPECT_FALSE(quad->activeSelf()) << "the video waits for the frame to pop in";

    // Two waits, because the quad is first switched on when the frame is in, and the player on it
    // then needs its own time to start.
    ASSERT_TRUE(world.h.RunUntil([&] { return quad->activeSelf(); }, 1));
    auto* video = quad->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(world.h.RunUntil([&] { return video->isPlaying(); }, 30));
    EXPECT_TRUE(quad->GetComponent<engine::RawImage>()->texture);
    EXPECT_FALSE(view->storeLinkButton.get()->interactable);

    // The delay is measured on the world's clock, so the time already used is taken off. With a
    // delay of 38 s and the clock at 2 s, this runs 35.9 s and stops 0.1 s short.
    world.h.RunFor(view->storeButtonDelay - world.h.Now() - 0.1);
    EXPECT_EQ(world.h.EventCount("TRAILER_COMPLETED"), 0u);
    EXPECT_TRUE(video->isPlaying()) << "the clip runs round while the pop-up is open";
    // Crosses from 0.1 s before the delay to 0.1 s after it, which pins both the completion event
    // and the waking of the link to that moment.
    world.h.RunFor(0.2);
    EXPECT_EQ(world.h.EventCount("TRAILER_COMPLETED"), 1u);
    EXPECT_TRUE(view->storeLinkButton.get()->interactable);
}

TEST_F(PopupsTest, TheSumGateOpensTheSiblingStoreAndRemovesTheGameTrailer) {
    std::vector<std::string> opened;
    engine::UrlOpener::Install(std::make_unique<headless::HeadlessUrlOpener>());
    const int observer =
        engine::UrlOpener::AddObserver([&](const std::string& url) { opened.push_back(url); });
    engine::GameObject* managerGo = engine::GameObject::Create("Manager");
    // The store address comes from the Manager, so one is created before the trailer. It is
    // percent-encoded here: %3F stands for "?" and %3D for "=", which gives "details?id=tally".
    managerGo->AddComponent<Manager>()->appUrlTallywickAndroid = "https://play.example/details%3Fid%3Dtally";
    auto* view = engine::Resources::LoadTemplate(GAME_TRAILER)->Instantiate()->GetComponent<VideoTrailer>();
    world.h.RunFor(1);
    ParentGateMathsSum* sum = view->parentGateMathsSum.get();
    ASSERT_TRUE(sum);
    // The sum gate is part of the trailer from the start but inactive; the store link switches it
    // on.
    EXPECT_FALSE(sum->gameObject()->activeSelf());

    view->OnClick_OpenStoreLink();
    EXPECT_EQ(world.h.EventCount("TRAILER_LINK_CLICK"), 1u);
    // After 0.35 s the gate has taken over, and the buy button has shrunk to nothing.
    world.h.RunFor(0.35);
    EXPECT_TRUE(sum->gameObject()->activeSelf());
    EXPECT_EQ(view->buyBtn.get()->localScale(), engine::Vector3::zero());

    // The answer is typed from its leading digit, so 17 is entered as 1 and then 7; subtracting
    // '0' turns each character into its number. The last digit must send the event and open the
    // address at once.
    for (char digit : std::to_string(sum->correctAnswer)) sum->OnClick_Number(digit - '0');
    EXPECT_EQ(world.h.EventCount("TRAILER_PARENT_GATE_SUCCESS"), 1u);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.example/details?id=tally"}) << "percent-decoded";
    // At 0.35 s the trailer is still there and at 0.45 s it is gone, which brackets the removal at
    // 0.4 s.
    world.h.RunFor(0.35);
    EXPECT_TRUE(engine::GameObject::Find("GameTrailer"));
    world.h.RunFor(0.1);
    EXPECT_FALSE(engine::GameObject::Find("GameTrailer")) << "removed 0.4 s after the pass";
    engine::UrlOpener::RemoveObserver(observer);
}

// Closes after 1 s, long before the completion delay, and then checks that the completion event
// never follows.
TEST_F(PopupsTest, ClosingTheGameTrailerEarlyEndsItBeforeItCompletes) {
    engine::Resources::LoadTemplate(GAME_TRAILER)->Instantiate();
    world.h.RunFor(1);
    engine::Button* close = ButtonNamed("GameTrailerCloseButton");
    ASSERT_TRUE(close);
    // The event and the end of the video are checked with no frame in between, while the trailer
    // itself is given time to animate out.
    close->onClick.Raise();
    EXPECT_EQ(world.h.EventCount("TRAILER_CLOSED"), 1u);
    EXPECT_FALSE(engine::GameObject::Find("VideoQuad")) << "the video stops at once";
    world.h.RunFor(TrailersContent::GAME_TRAILER_IN_SECONDS + 0.1);
    EXPECT_FALSE(engine::GameObject::Find("GameTrailer"));
    // 40 s is longer than the 38 s delay, so a timer still running after the close would show up
    // as a completion event.
    world.h.RunFor(40);
    EXPECT_EQ(world.h.EventCount("TRAILER_COMPLETED"), 0u);
}

}  // namespace
