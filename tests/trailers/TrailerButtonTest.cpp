// The downloaded trailer button as the title screen builds it, against a content server of the
// test's own: which file it asks for, when it asks at all, and that it only ever appears for a
// good description and a good icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "art/Png.h"
#include "content/SceneBuild.h"
#include "content/trailers/TrailerArt.h"
#include "content/trailers/TrailersContent.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trailers/TrailerButton.h"
#include "trailers/TrailerWorld.h"

namespace {

using engine::NetworkReachability;
using trailers_test::LoopbackServer;
using trailers_test::TrailerWorld;

// A usable description with two traps in it: its CDN must not replace the button's own, and the
// unknown number "Extra" must not spoil the parsing.
constexpr const char* GOOD = R"({"VideoUrl":"trailers/t.webm","IconUrl":"trailers/icon.png",
  "AppUrl_IOS":"https://apps.example/ios","AppUrl_Google":"https://play.example/app",
  "AppUrl_Kindle":"https://kindle.example/app","CDN":"https://elsewhere.example/","Extra":42})";

/// Sets the locale variables for one test and puts them back afterwards.
class LocaleScope {
public:
    // All three variables are saved before they are changed. A null argument removes the variable,
    // which is different from setting it to an empty string.
    LocaleScope(const char* all, const char* messages, const char* lang) {
        for (const char* name : NAMES) {
            const char* v = std::getenv(name);
            // An empty optional records that the variable was not set, so the destructor can
            // remove it again and not leave it behind as "". The value is copied because the text
            // from getenv may not survive the setenv calls.
            saved_.emplace_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    ~LocaleScope() {
        // saved_ was filled in the order of NAMES, so the same index belongs to both.
        for (size_t i = 0; i < std::size(NAMES); ++i) Set(NAMES[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// Tests queue the server's answers, call Build and then run the world's clock; Shown and Hidden
// sum up what a player would see.
class TrailerButtonTest : public ::testing::Test {
protected:
    TrailerWorld world;
    LoopbackServer server;
    // The scene owns the button. Build points this at the new one, and after DestroyImmediate it
    // must not be used until the next Build.
    TrailerButton* button = nullptr;

    void SetUp() override {
        engine::Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
        TrailersContent::Register("Prefabs/TestGameTrailer");
    }
    void TearDown() override { engine::Reachability::SetOverride(std::nullopt); }

    /// The button as the title builds it, with `cdn`; `tune` may change scene values.
    void Build(const std::string& cdn, const std::function<void(TrailerButton&)>& tune = {}) {
        // The content server is a global setting that the button picks up while it is built, so it
        // is changed only for the length of the build.
        TrailersContent::SetContentServer(cdn);
        engine::Engine::Current().BeginBuild();
        engine::GameObject* canvas = SceneBuild::Canvas("UICanvas", 0, true);
        engine::RectTransform* title = SceneBuild::Stretch("TitleScreen", canvas->transform());
        button = TrailersContent::BuildDownloadedTrailerButton(title, "pop");
        // `tune` runs after this line, so a test can replace the 0.5 s with a wait of its own.
        button->initialWait = 0.5f;
        if (tune) tune(*button);
        engine::Engine::Current().EndBuild();
        TrailersContent::SetContentServer(TrailersContent::DEFAULT_CONTENT_SERVER);
    }
    /// The icon the content folder serves, as a PNG file.
    void ServeIcon() {
        const auto file = world.h.tempDir() / "icon.png";
        // A failed ASSERT leaves only this helper and not the calling test, which would then go on
        // without an icon to serve.
        ASSERT_TRUE(art::WritePng(*engine::Resources::LoadTexture(TrailerArt::CONTENT_ICON), file.string()));
        server.ServeFile("/trailers/icon.png", file, "image/png");
    }
    float Alpha() const { return button->GetComponent<engine::CanvasGroup>()->alpha; }
    bool Interactable() const {
        engine::Button* b = button->btn.get();
        return b && b->interactable;
    }
    /// Shown: fully visible, touchable, with its icon.
    bool Shown() const {
        // Visibility is animated, so nearly full counts as shown, whereas Hidden below asks for
        // exactly 0.
        auto* icon = button->icon.get();
        return Alpha() > 0.99f && Interactable() && icon && icon->texture;
    }
    bool Hidden() const { return Alpha() == 0 && !Interactable(); }
};

TEST_F(TrailerButtonTest, StartsInvisibleAndUntouchable) {
    Build(server.Base());
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(button->gameObject()->name(), "DownloadedTrailerButton");
}

TEST_F(TrailerButtonTest, AGoodDescriptionAndIconPopTheButtonIn) {
    server.Serve("/trailers/tallywick.json", GOOD, 200, "application/json");
    ServeIcon();
    Build(server.Base());
    std::optional<TrailerButton::TrailerData> tapped;
    // The event's data is copied, so it can be examined after the click has returned.
    button->Event_ButtonClick.Add([&](const TrailerButton::TrailerData& d) { tapped = d; });

    // 0.4 s lies inside the 0.5 s wait that Build sets, so no request may have gone out yet.
    world.h.RunFor(0.4);
    EXPECT_TRUE(server.Requests().empty()) << "nothing is asked for during initialWait";
    ASSERT_TRUE(world.h.RunUntil([&] { return Shown(); }, 3));
    // Comparing the whole list fixes the order, description before icon, and shows that neither is
    // fetched twice and that the video is not asked for before a tap.
    EXPECT_EQ(server.Requests(),
              (std::vector<std::string>{"/trailers/tallywick.json", "/trailers/icon.png"}));
    EXPECT_EQ(button->icon.get()->texture->width(), TrailerArt::ICON_SIDE);

    button->UE_OnClick();
    ASSERT_TRUE(tapped);
    // The served description gave another CDN, so this fails if the parsed value is allowed
    // through.
    EXPECT_EQ(tapped->CDN, server.Base()) << "CDN is always the button's own";
    EXPECT_EQ(tapped->VideoUrl, "trailers/t.webm");
    EXPECT_EQ(tapped->AppUrl_Google, "https://play.example/app");
    EXPECT_EQ(tapped->AppUrl_Kindle, "https://kindle.example/app");
}

TEST_F(TrailerButtonTest, TheBaseAddressGetsExactlyOneSlash) {
    server.Serve("/trailers/tallywick.json", "{}", 200, "application/json");
    // The server's base address ends in a slash; the second entry is the same address with that
    // last character cut off. Both must end up identical.
    for (const std::string& cdn : {server.Base(), server.Base().substr(0, server.Base().size() - 1)}) {
        SCOPED_TRACE(cdn);
        Build(cdn);
        EXPECT_EQ(button->CDN, server.Base());
        // The description is an empty object, so no button appears; the run is only there to get
        // past the wait to the point where the address is worked out.
        world.h.RunFor(1);
        EXPECT_EQ(button->dataPathFullUrl, server.Base() + "trailers/tallywick.json");
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(TrailerButtonTest, TheRegionPicksTheDescriptionFile) {
    struct Case {
        const char *all, *messages, *lang;
        bool alternative;
        const char* file;
    };
    // Only the region "gb" leads away from the plain file, and the alternative flag then chooses
    // between "-alt" and "-uk"; for en_US the flag changes nothing. LC_ALL and LC_MESSAGES come
    // before LANG, so "cy_gb" wins over "de_DE".
    const Case cases[] = {
        {nullptr, nullptr, "en_GB.UTF-8", true, "trailers/tallywick-alt"},
        {nullptr, nullptr, "en_GB.UTF-8", false, "trailers/tallywick-uk"},
        {"cy_gb", nullptr, "de_DE.UTF-8", false, "trailers/tallywick-uk"},  // any case; LC_ALL first
        {nullptr, "en_GB@euro", "fr_FR.UTF-8", true, "trailers/tallywick-alt"},
        {nullptr, nullptr, "en_US.UTF-8", true, "trailers/tallywick"},
        {nullptr, nullptr, "fr_FR", false, "trailers/tallywick"},
        {"", "", "C", false, "trailers/tallywick"},
        {nullptr, nullptr, nullptr, true, "trailers/tallywick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang ? c.lang : "(no LANG)") + (c.alternative ? " alt" : ""));
        // Set before the build and kept until the end of the pass, because the region may be read
        // at any point up to the address check.
        LocaleScope locale(c.all, c.messages, c.lang);
        Build(server.Base(), [&](TrailerButton& b) { b.useAlternativeDataFile = c.alternative; });
        // 0.6 s goes just past the 0.5 s wait, after which the full address must have been filled
        // in.
        world.h.RunFor(0.6);
        EXPECT_EQ(button->dataPathFullUrl, server.Base() + c.file + ".json");
        engine::Object::DestroyImmediate(button->gameObject());
        world.h.RunFrames(2);
    }
}

TEST_F(TrailerButtonTest, WithoutALocalNetworkNothingIsRequested) {
    server.Serve("/trailers/tallywick.json", GOOD, 200, "application/json");
    ServeIcon();
    for (NetworkReachability network :
         {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::NotReachable}) {
        SCOPED_TRACE(engine::Reachability::ToString(network));
        // Replaces the local network set in SetUp; TearDown clears whichever override was set
        // last.
        engine::Reachability::SetOverride(network);
        Build(server.Base());
        world.h.RunFor(3);
        EXPECT_TRUE(Hidden());
        // An empty address shows that the button gave up before it even chose a file, and not that
        // a request failed.
        EXPECT_TRUE(button->dataPathFullUrl.empty());
        engine::Object::DestroyImmediate(button->gameObject());
    }
    // Checked after the loop, so it covers both kinds of network. Good answers were ready, which
    // leaves the network as the only reason for the silence.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TrailerButtonTest, HideDuringTheWaitEndsItAll) {
    server.Serve("/trailers/tallywick.json", GOOD, 200, "application/json");
    ServeIcon();
    // A longer wait keeps the button in its first stage when Hide is called at 0.5 s.
    Build(server.Base(), [](TrailerButton& b) { b.initialWait = 2; });
    world.h.RunFor(0.5);
    button->Hide();
    // The checks at 0.25 s and 0.35 s after Hide enclose the 0.3 s at which the object is
    // deactivated.
    world.h.RunFor(0.25);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    world.h.RunFor(0.1);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "deactivated 0.3 s after Hide";
    // Runs to 4.85 s in all, well past the 2 s wait, so a wait that had survived Hide would have
    // sent its request by now.
    world.h.RunFor(4);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Hidden());
}

TEST_F(TrailerButtonTest, BadAnswersLeaveItHidden) {
    struct Case {
        const char* name;
        const char* description;
        int status;
        const char* icon;  // served at trailers/icon.png; null: the real icon
    };
    // The rows fail at different stages: the status, the parsing, the type of a member, the
    // decoding of the icon, and the lack of an icon address. The 500 row sends a good description,
    // so its status alone has to be enough to reject it.
    const Case cases[] = {
        {"404", "{}", 404, nullptr},
        {"500", GOOD, 500, nullptr},
        {"garbage", "\x01\x02 not json", 200, nullptr},
        {"an array", R"(["VideoUrl"])", 200, nullptr},
        {"a string", R"("hello")", 200, nullptr},
        {"a member of the wrong type", R"({"IconUrl":"trailers/icon.png","VideoUrl":7})", 200, nullptr},
        {"an icon that is no picture", GOOD, 200, "<html>not a picture</html>"},
        {"no icon address", R"({"VideoUrl":"trailers/t.webm"})", 200, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server for each case, so its request list starts empty and no answer from an earlier
        // case is still being served.
        LoopbackServer own;
        own.Serve("/trailers/tallywick.json", c.description, c.status, "application/json");
        if (c.icon)
            own.Serve("/trailers/icon.png", c.icon, 200, "image/png");
        else {
            const auto file = world.h.tempDir() / "icon.png";
            ASSERT_TRUE(
                art::WritePng(*engine::Resources::LoadTexture(TrailerArt::CONTENT_ICON), file.string()));
            own.ServeFile("/trailers/icon.png", file, "image/png");
        }
        Build(own.Base());
        world.h.RunFor(2);
        EXPECT_TRUE(Hidden());
        // Without this, a button that never asked for anything would pass as hidden too.
        EXPECT_FALSE(own.Requests().empty());
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(TrailerButtonTest, AJsonExtensionInAPathIsReportedOnce) {
    Build(server.Base(), [](TrailerButton& b) {
        b.dataFilePath = "trailers/tallywick.json";
        b.dataFileUKPath = "trailers/uk.json";
    });
    // Both paths have the extension, yet a single line is expected. No frame has run since the
    // build, so the report must come from the build itself.
    EXPECT_EQ(
        world.h.LogCount(engine::LogLevel::Error,
                         "[TrailerButton] Path contains '.json'. It should not have the file extension."),
        1u);
}

TEST(TrailerDataTest, MembersAreMatchedByName) {
    // A null member counts as absent and stays empty, and an unknown member is skipped even when
    // it is an array.
    auto data = TrailerButton::TrailerData::Parse(
        R"({"VideoUrl":"v","AppUrl_IOS":"i","Other":[1,2],"IconUrl":null})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->VideoUrl, "v");
    EXPECT_EQ(data->AppUrl_IOS, "i");
    EXPECT_TRUE(data->IconUrl.empty());
    EXPECT_TRUE(data->AppUrl_Google.empty());
    // Rejected are empty text, values that are not objects, an unfinished object, and known
    // members that are not strings. CDN is checked as well, although the button later puts its own
    // value there.
    for (const char* bad : {"", "[]", "42", "{", R"({"CDN":{}})", R"({"AppUrl_Google":true})"})
        EXPECT_FALSE(TrailerButton::TrailerData::Parse(bad)) << bad;
}

}  // namespace
