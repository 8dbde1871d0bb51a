// Video playback on the game's FFmpeg decoder, on clips the test makes with the game's own
// writer: the player's states, its picture and its sound on virtual time, and every kind of
// video that cannot be played failing without a hang.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClips.h"
#include "engine/video/VideoPlayer.h"
#include "trailers/TrailerWorld.h"
#include "trailers/marrowind/UIVideoPlayer.h"

namespace {

namespace fs = std::filesystem;
using engine::VideoPlayer;
using trailers_test::ClipSpec;
using trailers_test::LoopbackServer;
using trailers_test::TrailerWorld;

// Gives each test a fresh world and an empty clip folder. The world is the first member, so it
// exists before SetUp() asks it for a temporary folder and is still alive when TearDown() runs.
class VideoPlayerTest : public ::testing::Test {
protected:
    TrailerWorld world;
    fs::path clips;

    void SetUp() override {
        clips = world.h.tempDir() / "clips";
        fs::create_directories(clips);
        engine::VideoClips::SetCacheDir(clips);
    }
    // The cache folder is set through a static call and would outlast the fixture, so it is
    // cleared here before the temporary folder belongs to nobody.
    void TearDown() override { engine::VideoClips::SetCacheDir({}); }

    /// A clip at resource path "Test/<name>", served from the clip cache folder.
    std::string Clip(const std::string& name, const ClipSpec& spec = {}) {
        const fs::path file = clips / (name + ".webm");
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(trailers_test::MakeClip(file, spec));
        return Register(name, file);
    }
    std::string Register(const std::string& name, const fs::path& file) {
        const std::string path = "Test/" + name;
        // The resolver ignores the folder it is handed and answers with the captured path. It does
        // not look whether the file exists, so a test can register a missing or damaged file and
        // see the player deal with it.
        engine::VideoClips::Register(path, [file](const fs::path&) { return std::optional<fs::path>(file); });
        return path;
    }
    VideoPlayer* Player(const std::string& clip) {
        auto* player = engine::GameObject::Create("Video")->AddComponent<VideoPlayer>();
        // Switched off so that playback begins with the test's own call to Play().
        player->playOnAwake = false;
        player->clip = clip;
        return player;
    }
    static std::array<uint8_t, 3> Centre(const VideoPlayer& p) {
        const engine::Color32 c = p.texture()->GetPixel32(p.width() / 2, p.height() / 2);
        return {c.r, c.g, c.b};
    }
    // Allows 40 steps a channel for what lossy coding does to a colour. The clip colours stay
    // distinct under that: red and green differ by 190 in the red channel, green and blue by 180
    // in the blue one. The subtraction is done in int, so a negative difference does not wrap.
    static bool Near(std::array<uint8_t, 3> a, std::array<uint8_t, 3> b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 40) return false;
        return true;
    }
};

TEST_F(VideoPlayerTest, PreparesPlaysThroughAndEndsOnVirtualTime) {
    auto* player = Player(Clip("ten", {.pictures = 10}));  // 1 s at 10 pictures a second
    player->Prepare();
    // Prepare() only starts the work; the result shows after the next frame.
    EXPECT_FALSE(player->isPrepared());
    world.h.RunFrames(1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->height(), 48);
    EXPECT_NEAR(player->length(), 1.0, 0.15);

    int ended = 0;
    player->loopPointReached.Add([&] { ++ended; });
    const double start = world.h.Now();
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    // Picture k is due at k / 10 s: the colour follows the clip's own sequence.
    world.h.RunFor(0.05);
    // The samples are taken at about 0.05, 0.15 and 0.25 s, the middle of pictures 0, 1 and 2, so
    // a frame of rounding either way cannot land on the neighbouring picture.
    EXPECT_TRUE(Near(Centre(*player), trailers_test::ClipColour(0)));
    world.h.RunFor(0.1);
    EXPECT_TRUE(Near(Centre(*player), trailers_test::ClipColour(1)));
    world.h.RunFor(0.1);
    EXPECT_TRUE(Near(Centre(*player), trailers_test::ClipColour(2)));
    ASSERT_TRUE(world.h.RunUntil([&] { return !player->isPlaying(); }, 3));
    // Despite its name the event is also raised for a clip that plays once, and it must come
    // exactly once.
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(world.h.Now() - start, 1.0, 0.05) << "it ends when its last picture has had its time";
}

TEST_F(VideoPlayerTest, TheSoundTrackGoesToTheAudioManagerInStepWithThePicture) {
    size_t frames = 0;
    double start = -1;
    int16_t peak = 0;
    // Registered before Play() so that the very first block of sound is seen.
    const int observer = engine::AudioManager::Instance().AddStreamObserver(
        [&](int, double at, const int16_t* samples, size_t count, float) {
            // Only the first block sets the start; -1 marks that none has come yet, since 0 could
            // be a real time.
            if (start < 0) start = at;
            // count is in stereo frames, so there are twice as many samples to look at, while the
            // total below adds frames.
            for (size_t i = 0; i < count * 2; ++i) peak = std::max<int16_t>(peak, samples[i]);
            frames += count;
        });
    auto* player = Player(Clip("tone", {.pictures = 10}));
    player->Play();
    world.h.RunFrames(1);
    // Read after the frame in which the clip becomes ready, as that is when playback starts, not
    // at the call to Play().
    const double playFrom = world.h.Now();
    world.h.RunFor(0.5);
    EXPECT_NEAR(start, playFrom, 0.02);
    // Half a second written, and a little ahead.
    EXPECT_NEAR(static_cast<double>(frames) / 44100, 0.5 + VideoPlayer::AUDIO_LEAD_SECONDS, 0.05);
    // The tone is written with an amplitude of 12000. A peak above 8000 leaves room for coding
    // loss and still rules out silence.
    EXPECT_GT(peak, 8000);
    // The observer holds references to this test's local variables, so it must be gone before they
    // are.
    engine::AudioManager::Instance().RemoveStreamObserver(observer);
}

TEST_F(VideoPlayerTest, UIVideoPlayerShowsThePictureAndReportsTheEnd) {
    const std::string clip = Clip("ui", {.pictures = 5});
    // The image, the clip and autoPlay are set between BeginBuild() and EndBuild(), as for an
    // authored object, so the component starts with all of them in place.
    engine::Engine::Current().BeginBuild();
    engine::GameObject* go = engine::GameObject::Create("Trailer");
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* ui = go->AddComponent<Marrowind::UIVideoPlayer>();
    ui->image = raw;
    ui->videoToPlay = clip;
    ui->autoPlay = true;
    engine::Engine::Current().EndBuild();
    int complete = 0;
    ui->Event_VideoComplete.Add([&] { ++complete; });

    ASSERT_TRUE(world.h.RunUntil([&] { return raw->texture != nullptr; }, 1));
    // The test never assigns videoPlayer; the component has to provide one itself, with
    // playOnAwake off because it decides when to start.
    VideoPlayer* player = ui->videoPlayer.get();
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_TRUE(player->isPlaying());
    // The version serves as a change counter. The next 0.25 s span at least two picture changes at
    // 10 pictures a second, and the clip of 5 pictures still has time left.
    const uint64_t version = raw->texture->version();
    world.h.RunFor(0.25);
    EXPECT_GT(raw->texture->version(), version) << "the texture changes while playing";
    ASSERT_TRUE(world.h.RunUntil([&] { return complete > 0; }, 2));
    EXPECT_EQ(complete, 1);
}

TEST_F(VideoPlayerTest, PlaysAnAddressFromAServer) {
    const fs::path file = clips / "served.webm";
    ASSERT_TRUE(trailers_test::MakeClip(file, {.pictures = 4}));
    LoopbackServer server;
    server.ServeFile("/trailers/t.webm", file, "video/webm");
    auto* player = Player("");
    player->source = VideoPlayer::Source::Url;
    // Base() already ends in a slash, so the path is added without the leading one that
    // ServeFile() needs.
    player->url = server.Base() + "trailers/t.webm";
    player->Play();
    // Waiting for the start comes first: before it isPlaying() is false as well, and the second
    // wait would be over at once without anything having been played.
    ASSERT_TRUE(world.h.RunUntil([&] { return player->isPlaying(); }, 1));
    ASSERT_TRUE(world.h.RunUntil([&] { return !player->isPlaying(); }, 2));
    // Playback also stops when a video fails, so this check is what tells a proper end from an
    // error.
    EXPECT_FALSE(player->hasFailed());
}

TEST_F(VideoPlayerTest, VideosThatCannotPlayFailAndNeverPrepare) {
    // Files of every bad kind, each behind a clip path.
    const fs::path good = clips / "good.webm";
    ASSERT_TRUE(trailers_test::MakeClip(good, {.pictures = 20}));
    auto write = [&](const std::string& name, const std::string& bytes) {
        // The stream is a temporary that is closed at the end of this statement, so the bytes are
        // on disk before the path is handed back.
        std::ofstream(clips / name, std::ios::binary) << bytes;
        return clips / name;
    };
    std::string goodBytes;
    {
        std::ifstream in(good, std::ios::binary);
        goodBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path soundOnly = clips / "sound-only.webm";
    ASSERT_TRUE(trailers_test::MakeClip(soundOnly, {.pictures = 10, .video = false}));
    const fs::path tooLarge = clips / "too-large.webm";
    // Just past the limit in both directions, by 16 and 8 pixels. One picture is enough and keeps
    // the test quick, as it already takes about 8 MB uncompressed.
    ASSERT_TRUE(trailers_test::MakeClip(tooLarge, {.width = 1936, .height = 1088, .fps = 10, .pictures = 1}));
    // A WAV file named as a video.
    std::string wav = "RIFF\x24\x00\x00\x00WAVEfmt ";
    wav += std::string("\x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\0\0\0\0", 24);

    struct Case {
        const char* name;
        fs::path file;
    };
    const Case cases[] = {
        {"garbage", write("garbage.webm", std::string(4096, '\x5a'))},
        {"empty", write("empty.webm", "")},
        {"cut after its header", write("cut.webm", goodBytes.substr(0, 60))},
        {"no video stream", soundOnly},
        {"larger than 1920 x 1080", tooLarge},
        {"another format than its name", write("wav.webm", wav)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the warning checked below must come from this video and
        // not from the one before.
        world.h.ClearLog();
        auto* player = Player(Register(std::string("bad-") + c.name, c.file));
        std::string error;
        // Added before Play() so that a failure reported during the call is not missed.
        player->errorReceived.Add([&](const std::string& why) { error = why; });
        player->Play();
        world.h.RunFor(0.5);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_TRUE(player->hasFailed());
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(world.h.HasLog(engine::LogLevel::Warning, "[VideoPlayer] Cannot play"));
        // The handler refers to the error string of this round, so the player must not live into
        // the next one.
        engine::Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(VideoPlayerTest, ATruncatedVideoPlaysWhatItHasAndEnds) {
    const fs::path good = clips / "long.webm";
    ASSERT_TRUE(trailers_test::MakeClip(good, {.pictures = 30}));
    const auto size = fs::file_size(good);
    // Keeps the header and the earlier part of the data, so the clip opens normally and runs out
    // in the middle.
    fs::resize_file(good, size / 2);
    auto* player = Player(Register("half", good));
    player->Play();
    ASSERT_TRUE(world.h.RunUntil([&] { return player->isPlaying(); }, 1));
    // The whole clip would last 3 s, so 5 s is enough even if the player kept to the full length.
    // Whether the cut counts as a failure is left open; it only has to stop.
    ASSERT_TRUE(world.h.RunUntil([&] { return !player->isPlaying(); }, 5));
}

TEST_F(VideoPlayerTest, UIVideoPlayerKeepsWaitingForAVideoThatCannotBePrepared) {
    // Registering succeeds although there is no such file; the failure only comes when the player
    // tries to use it.
    auto clip = Register("never", clips / "does-not-exist.webm");
    engine::Engine::Current().BeginBuild();
    engine::GameObject* go = engine::GameObject::Create("Trailer");
    auto* ui = go->AddComponent<Marrowind::UIVideoPlayer>();
    ui->image = go->AddComponent<engine::RawImage>();
    ui->videoToPlay = clip;
    ui->autoPlay = true;
    engine::Engine::Current().EndBuild();
    int complete = 0;
    ui->Event_VideoComplete.Add([&] { ++complete; });
    world.h.RunFor(2);
    EXPECT_EQ(complete, 0);
    // The count covers the whole engine, so 1 also means that nothing else is running a routine in
    // this world.
    EXPECT_EQ(engine::Engine::Current().RoutineCount(), 1u) << "the play routine still waits";
    engine::Object::Destroy(go);
    // Destroy() is given a frame to take effect before the count is read. The waiting routine has
    // no end of its own and must go with its object.
    world.h.RunFrames(1);
    EXPECT_EQ(engine::Engine::Current().RoutineCount(), 0u);
}

TEST_F(VideoPlayerTest, AddressesOtherThanHttpAreRefused) {
    const fs::path file = clips / "local.webm";
    // A real, playable clip, so the refusal of its file address and of its bare path cannot be put
    // down to a missing file.
    ASSERT_TRUE(trailers_test::MakeClip(file, {.pictures = 2}));
    for (const std::string& url :
         {"file://" + file.string(), std::string("rtmp://127.0.0.1/x"), file.string()}) {
        SCOPED_TRACE(url);
        auto* player = Player("");
        player->source = VideoPlayer::Source::Url;
        player->url = url;
        player->Play();
        world.h.RunFor(0.2);
        EXPECT_TRUE(player->hasFailed());
        engine::Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(VideoPlayerTest, InRealTimeItNeverWaitsAndStillPlaysThrough) {
    // A window's frame loop: the player only polls, and shows what the decoder has by then.
    engine::SceneManager::SetDeterministic(false);
    auto* player = Player(Clip("realtime", {.pictures = 6}));
    player->Play();
    const auto start = std::chrono::steady_clock::now();
    bool played = false;
    // Real time has no fixed number of frames to wait for, so the loop is bounded by 10 s on the
    // wall clock.
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        world.h.RunFrames(1);
        played = played || player->isPlaying();
        // Not playing means the end only after playback has been seen; in the first frames it just
        // means that the decoder is not ready.
        if (played && !player->isPlaying()) break;
        // Paces the loop at about 60 frames a second and gives the decoder time to work between
        // polls.
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::SceneManager::SetDeterministic(true);
    EXPECT_TRUE(played);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->hasFailed());
    // The last of 6 pictures is number 5, and 5 % 3 = 2 makes it blue.
    EXPECT_TRUE(Near(Centre(*player), trailers_test::ClipColour(5))) << "it ends on its last picture";
}

TEST(VideoClipsTest, PathsStayInsideTheGamesFolders) {
    std::string error;
    // The third path starts inside a folder but goes one level down and two up, so looking only at
    // how a path begins would not catch it.
    for (const char* path : {"../etc/passwd", "/etc/passwd", "Video/../../x", ""}) {
        EXPECT_FALSE(engine::VideoClips::Resolve(path, &error)) << path;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
