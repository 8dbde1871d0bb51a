// The audio manager's contract, seen through the headless backend: cue lengths in virtual
// time, when finished notifications arrive, stopping, unknown cues, music beds, sound groups.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/headless/HeadlessAudio.h"
#include "support/Recorders.h"

using engine::AudioManager;
using engine::CueEvent;
using engine::FrameStage;
using engine::LogLevel;
using engine::PlayOptions;
using engine::SoundHandle;
using Kind = engine::CueEvent::Kind;

namespace {

// Sixty ticks add up to one second, so the frame numbers expected below read as sixtieths of a
// second: a cue of 0.5 s ends at frame 30.
constexpr float FRAME = 1.0f / 60;

// Builds a headless manager whose cues and their lengths in seconds come from `table`. Both
// callbacks share one map through the shared pointer, so it lives as long as either of them does.
// The length lookup uses `at`, which throws for a name not in the table, so the backend has to ask
// the second callback before it asks for a length.
std::unique_ptr<headless::HeadlessAudio> MakeAudio(std::map<std::string, double> table) {
    auto lengths = std::make_shared<std::map<std::string, double>>(std::move(table));
    return std::make_unique<headless::HeadlessAudio>(
        [lengths](const std::string& cue) { return lengths->at(cue); },
        [lengths](const std::string& cue) { return lengths->count(cue) > 0; });
}

// Gives each test its own engine, frame count and headless manager, so absolute frame numbers and
// the start of the history can be checked directly. The manager is installed in SetUp, once the
// engine member exists, because an installed manager belongs to an engine and goes away with it.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The downcast holds because MakeAudio builds a HeadlessAudio. "short" is 0.99 s so that
        // it ends between frames 59 and 60 and falls due in the same frame as "hello".
        audio = static_cast<headless::HeadlessAudio*>(&AudioManager::Install(
            MakeAudio({{"hello", 1.0}, {"half", 0.5}, {"short", 0.99}, {"zero", 0.0}, {"music", 30.0}})));
    }
    void Frame() { engine.Tick(FRAME); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Frame in which `handle` finished (raised once), or -1 when not within `maxFrames`.
    int FinishFrame(const std::shared_ptr<SoundHandle>& handle, int maxFrames = 400) {
        int finishedAt = -1, raises = 0;
        // The handler refers to this function's locals and is not removed again, so `maxFrames`
        // must reach past the end of the cue: a later raise would write to variables that are
        // gone.
        handle->FinishedEvent.Add([&] {
            // This is the engine's absolute frame number, not the number of frames since the call.
            // A cue begun in frame 30 that lasts 30 frames gives 60.
            finishedAt = engine.frameCount();
            ++raises;
        });
        // Runs every frame even when the event has already come, so that a second raise would be
        // counted too.
        Frames(maxFrames);
        EXPECT_LE(raises, 1);
        return finishedAt;
    }
    // Picks one cue's records out of the shared history in the order they were made, so the result
    // reads as the life of that cue, whatever else was playing.
    std::vector<Kind> Kinds(const std::string& cue) const {
        std::vector<Kind> out;
        for (const auto& e : audio->History())
            if (e.cue == cue) out.push_back(e.kind);
        return out;
    }

    // Declared before the engine, so it is built first and destroyed last and is there while the
    // engine starts up and shuts down.
    testing_support::LogRecorder log;
    engine::Engine engine;
    // Not owned. Installing another manager destroys this one, so a test that does so must not use
    // the pointer afterwards.
    headless::HeadlessAudio* audio = nullptr;
};

TEST_F(AudioManagerTest, CuePlaysForItsLengthAndFinishesOnceAtTheAudioStageAfterItsEnd) {
    std::vector<std::string> journal;
    // The two hooks bracket the audio step: an entry between "input" and "pointer" shows at which
    // point of the frame the event was raised.
    engine.AddStageHook(FrameStage::Input, [&](float) { journal.push_back("input"); });
    engine.AddStageHook(FrameStage::Pointer, [&](float) { journal.push_back("pointer"); });

    auto handle = AudioManager::Instance().PlayWithHandle("hello");
    int raises = 0;
    handle->FinishedEvent.Add([&] {
        ++raises;
        journal.push_back("finished@" + std::to_string(engine.frameCount()));
    });

    // After 59 frames virtual time is 59/60, about 0.983 s, still short of the 1.0 s end, so the
    // cue has to count as playing after each of them.
    for (int frame = 1; frame <= 59; ++frame) {
        Frame();
        ASSERT_TRUE(handle->IsPlaying()) << "frame " << frame;
        ASSERT_EQ(handle->PlayingSoundName(), "hello");
        ASSERT_TRUE(AudioManager::Instance().IsCuePlaying("hello"));
    }
    // Drops the input and pointer entries of the first 59 frames, so the comparison sees frame 60
    // alone.
    journal.clear();
    Frame();  // frame 60: virtual time reaches the clip's end of 1.0 s
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "finished@60", "pointer"}));
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(handle->PlayingSoundName(), "");
    EXPECT_EQ(handle->cueName(), "hello");
    EXPECT_FALSE(AudioManager::Instance().IsCuePlaying("hello"));
    // Two more seconds, time enough for a second raise or a replay to show.
    Frames(120);
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(Kinds("hello"), (std::vector<Kind>{Kind::Played, Kind::Finished}));
    EXPECT_NEAR(audio->History().back().time, 1.0, 1e-6);
}

// The expected frame is startFrame + 60 × (delay + length / pitch). "hello" at pitch 2 with a
// delay of 0.25 s gives 60 × (0.25 + 0.5) = 45. The zero-length cue is the exception: the sum
// gives the start frame itself, but the finish comes one frame later.
struct LengthCase {
    const char* cue;
    float pitch, delay;
    int startFrame;   // frames run before the cue is played
    int finishFrame;  // first frame whose time reaches start + delay + length / pitch
};

// Joins the fixture with the parameter, so each row of the table runs on a new engine whose frame
// count starts at 0.
class PlaybackLengthTest : public AudioManagerTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlaybackLengthTest, FinishesInTheFirstFrameAtOrAfterItsEnd) {
    const LengthCase& c = GetParam();
    Frames(c.startFrame);
    auto handle = AudioManager::Instance().PlayWithHandle(c.cue, {.pitch = c.pitch, .delay = c.delay});
    EXPECT_TRUE(handle->IsPlaying()) << "a delayed cue counts as playing from the call";
    EXPECT_EQ(FinishFrame(handle), c.finishFrame);
    // Nothing else has been played, so the first record is this cue's start; its Finished record
    // comes after it.
    const CueEvent& played = audio->History().front();
    EXPECT_EQ(played.kind, Kind::Played);
    EXPECT_FLOAT_EQ(played.pitch, c.pitch);
    EXPECT_FLOAT_EQ(played.delay, c.delay);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PlaybackLengthTest,
                         ::testing::Values(LengthCase{"hello", 1, 0, 0, 60},      // 1 s
                                           LengthCase{"hello", 2, 0, 0, 30},      // pitch 2 halves it
                                           LengthCase{"hello", 0.5f, 0, 0, 120},  // pitch 0.5 doubles it
                                           LengthCase{"half", 1, 0.5f, 0, 60},    // delay postpones the start
                                           LengthCase{"hello", 2, 0.25f, 0, 45},  // delay, then 0.5 s
                                           LengthCase{"hello", 1, 0, 10, 70},     // played mid-run
                                           LengthCase{"zero", 1, 0, 0, 1},        // ends at once: next frame
                                           LengthCase{"zero", 1, 0, 5, 6}));

// "short" is started second but ends at 0.99 × 60 = 59.4 frames, "hello" at 60. Both are due in
// frame 60, so the order has to come from the end times and not from the order of playing or
// subscribing.
TEST_F(AudioManagerTest, CuesEndingInOneFrameFinishInTheOrderTheyEnded) {
    std::vector<std::string> order;
    auto a = AudioManager::Instance().PlayWithHandle("hello");  // ends at 1.0
    auto b = AudioManager::Instance().PlayWithHandle("short");  // ends at 0.99, same frame
    a->FinishedEvent.Add([&] { order.push_back("hello"); });
    b->FinishedEvent.Add([&] { order.push_back("short"); });
    Frames(59);
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"short", "hello"}));
}

TEST_F(AudioManagerTest, FinishedHandlerCanChainTheNextCue) {
    auto first = AudioManager::Instance().PlayWithHandle("half");
    std::shared_ptr<SoundHandle> second;
    // The new cue is added while the manager is still delivering finished events. It starts at the
    // time of frame 30, so it must be left playing in that frame and end 0.5 s later.
    first->FinishedEvent.Add([&] { second = AudioManager::Instance().PlayWithHandle("half"); });
    Frames(30);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(FinishFrame(second), 60);  // 0.5 s after the frame the first one finished in
}

TEST_F(AudioManagerTest, StopEndsAtOnceWithoutFinishedEvent) {
    auto handle = AudioManager::Instance().PlayWithHandle("hello");
    int raises = 0;
    handle->FinishedEvent.Add([&] { ++raises; });
    Frames(30);
    handle->Stop();
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(handle->PlayingSoundName(), "");
    EXPECT_EQ(AudioManager::Instance().PlayingCount(), 0u);
    handle->Stop();  // a second stop is a no-op
    // Runs past frame 60, where the cue would have ended, to show that stopping cancels the event
    // and does not merely delay it.
    Frames(120);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(Kinds("hello"), (std::vector<Kind>{Kind::Played, Kind::Stopped}));
    // The record carries the time of the stop, 30 frames or 0.5 s, not the clip's planned end.
    EXPECT_NEAR(audio->History().back().time, 0.5, 1e-6);
}

// The music bed is kept apart from the cues: it is not part of PlayingCount, and StopAll leaves it
// running. Stopping by name reaches a cue whether or not the caller kept a handle.
TEST_F(AudioManagerTest, StopAllAndStopCueReachFireAndForgetCuesButNotTheMusicBed) {
    auto& am = AudioManager::Instance();
    am.StartPlaylist("music");
    am.Play("hello");
    // With its delay this cue would end at 2.5 s. It has not begun to sound when the count is
    // taken, yet it is one of the three.
    am.Play("half", {.delay = 2});
    auto handle = am.PlayWithHandle("hello");
    ASSERT_EQ(am.PlayingCount(), 3u);

    am.StopCue("hello");
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_FALSE(am.IsCuePlaying("hello"));
    EXPECT_TRUE(am.IsCuePlaying("half"));

    am.StopAll();
    EXPECT_EQ(am.PlayingCount(), 0u);
    EXPECT_EQ(am.CurrentPlaylist(), "music");
    // Five seconds, past the planned end of all three cues but well inside the 30 s of the bed, so
    // a Finished record here could only come from a cue that was not really stopped.
    Frames(300);
    for (const auto& e : audio->History()) EXPECT_NE(e.kind, Kind::Finished) << e.cue;
    // StopCue ends both "hello" cues at once. StopAll then finds neither of them playing and adds
    // no further Stopped record.
    EXPECT_EQ(Kinds("hello"), (std::vector<Kind>{Kind::Played, Kind::Played, Kind::Stopped, Kind::Stopped}));
}

// The warning is limited to one per name, while the history records each attempt: three requests
// for "nope" give one warning and three Missing records. PlayWithHandle still returns a handle, so
// callers need no null check for an unknown cue.
TEST_F(AudioManagerTest, UnknownCueWarnsOncePerNameAndItsHandleNeverPlays) {
    auto& am = AudioManager::Instance();
    auto handle = am.PlayWithHandle("nope");
    am.Play("nope");
    am.PlayWithHandle("nope");
    am.Play("other");
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(handle->PlayingSoundName(), "");
    EXPECT_EQ(am.PlayingCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AudioManager] No sound cue named 'nope'"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AudioManager] No sound cue named 'other'"), 1u);
    EXPECT_EQ(Kinds("nope"), (std::vector<Kind>{Kind::Missing, Kind::Missing, Kind::Missing}));

    // A sequence waiting for the line goes on: FinishedEvent at the next frame, once.
    int raises = 0, frame = -1;
    // Subscribing this late still works because the event waits for the next frame. Raised inside
    // PlayWithHandle, it would be gone before a caller could add a handler.
    handle->FinishedEvent.Add([&] {
        ++raises;
        frame = engine.frameCount();
    });
    Frames(5);
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(frame, 1);
}

// A cue that could not play still has a finished event pending for the next frame. Both ways of
// stopping must cancel it: Stop on the handle itself, and StopAll, which has to reach handles that
// PlayingCount does not count.
TEST_F(AudioManagerTest, StoppingAHandleThatCouldNotPlayCancelsItsFinishedEvent) {
    auto stopped = AudioManager::Instance().PlayWithHandle("nope");
    auto all = AudioManager::Instance().PlayWithHandle("nope");
    int raises = 0;
    stopped->FinishedEvent.Add([&] { ++raises; });
    all->FinishedEvent.Add([&] { ++raises; });
    stopped->Stop();
    AudioManager::Instance().StopAll();
    Frames(3);
    EXPECT_EQ(raises, 0);
}

// The history shows the values really used, not those asked for: volume 3 becomes 1, pitch 0
// becomes 1 and delay -1 becomes 0. Pitch divides the length, so 0 would give no usable end time;
// with the fallback the cue ends at frame 60 as usual.
TEST_F(AudioManagerTest, InvalidOptionsFallBackToPlayableValues) {
    auto handle = AudioManager::Instance().PlayWithHandle("hello", {.volume = 3, .pitch = 0, .delay = -1});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[AudioManager] Pitch of 'hello' must be above 0"));
    const CueEvent& played = audio->History().front();
    EXPECT_FLOAT_EQ(played.volume, 1);
    EXPECT_FLOAT_EQ(played.pitch, 1);
    EXPECT_FLOAT_EQ(played.delay, 0);
    EXPECT_NEAR(played.length, 1.0, 1e-9);
    EXPECT_EQ(FinishFrame(handle), 60);
}

// With a time scale of 0 scaled time stands still, so finishing at frame 60 shows that playback
// runs on unscaled time.
TEST_F(AudioManagerTest, PausedTimeScaleDoesNotHoldSoundBack) {
    engine.SetTimeScale(0);
    auto handle = AudioManager::Instance().PlayWithHandle("hello");
    EXPECT_EQ(FinishFrame(handle), 60);
}

TEST_F(AudioManagerTest, PlaylistsKeepOneBedAndAMuteFlag) {
    auto& am = AudioManager::Instance();
    EXPECT_FALSE(am.PlaylistsMuted());
    am.MuteAllPlaylists();
    EXPECT_TRUE(am.PlaylistsMuted());
    // Muting is a flag and not a count: two mutes are undone by a single unmute.
    am.MuteAllPlaylists();
    am.UnmuteAllPlaylists();
    EXPECT_FALSE(am.PlaylistsMuted());

    am.StartPlaylist("music");
    am.StartPlaylist("music");  // already playing: keeps going
    am.StartPlaylist("nope");   // unknown: the bed playing stays
    EXPECT_EQ(am.CurrentPlaylist(), "music");
    am.StartPlaylist("hello");
    EXPECT_EQ(am.CurrentPlaylist(), "hello");
    am.StopPlaylist();
    am.StopPlaylist();
    EXPECT_EQ(am.CurrentPlaylist(), "");

    // Compares the whole history, not one cue's part, to fix the order between beds: a switch
    // stops the old one before it starts the new one. The repeated start and the second stop leave
    // no record.
    std::vector<std::pair<Kind, std::string>> beds;
    for (const auto& e : audio->History()) beds.emplace_back(e.kind, e.cue);
    EXPECT_EQ(beds, (std::vector<std::pair<Kind, std::string>>{{Kind::PlaylistStarted, "music"},
                                                               {Kind::Missing, "nope"},
                                                               {Kind::PlaylistStopped, "music"},
                                                               {Kind::PlaylistStarted, "hello"},
                                                               {Kind::PlaylistStopped, "hello"}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound cue named 'nope'"), 1u);
}

// Adds are counted per name. "hello" is added twice and "half" once, so the first removal leaves
// "hello" at one and drops "half", and the second removal drops "hello". An unknown name is never
// added.
TEST_F(AudioManagerTest, SoundGroupsStayWhileAnyAddIsUnmatched) {
    auto& am = AudioManager::Instance();
    am.AddSoundGroups({"hello", "half"});
    am.AddSoundGroups({"hello", "nope"});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "No sound cue named 'nope'"));
    EXPECT_FALSE(am.HasSoundGroup("nope"));

    am.RemoveSoundGroups({"hello", "half"});
    EXPECT_TRUE(am.HasSoundGroup("hello"));
    EXPECT_FALSE(am.HasSoundGroup("half"));
    am.RemoveSoundGroups({"hello", "nope"});
    EXPECT_FALSE(am.HasSoundGroup("hello"));

    // Clears the earlier messages so that the warning found next must come from the surplus
    // removal.
    log.Clear();
    am.RemoveSoundGroups({"hello"});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[AudioManager] Sound group 'hello' was not added"));
}

// A handle is shared, so the caller may keep it after its manager is gone. From then on it reports
// not playing, Stop does nothing, and the event due at frame 60 no longer comes.
TEST_F(AudioManagerTest, HandlesOutliveTheirManagerQuietly) {
    auto handle = AudioManager::Instance().PlayWithHandle("hello");
    int raises = 0;
    handle->FinishedEvent.Add([&] { ++raises; });
    AudioManager::Install(MakeAudio({{"hello", 1.0}}));  // the old manager is destroyed
    EXPECT_FALSE(handle->IsPlaying());
    handle->Stop();
    Frames(120);
    EXPECT_EQ(raises, 0);
}

// Both cues end in frame 30, and with equal end times the one played first finishes first. Its
// handler destroys the manager that is in the middle of delivering events, so after the raise the
// delivery must not touch the old manager's state or go on to `b`.
TEST_F(AudioManagerTest, ReplacingTheManagerFromAFinishedHandlerIsSafe) {
    auto a = AudioManager::Instance().PlayWithHandle("half");
    auto b = AudioManager::Instance().PlayWithHandle("half");
    int raises = 0;
    a->FinishedEvent.Add([&] {
        ++raises;
        AudioManager::Install(MakeAudio({{"x", 1.0}}));
    });
    b->FinishedEvent.Add([&] { ++raises; });
    Frames(40);
    EXPECT_EQ(raises, 1);  // b belonged to the replaced manager: detached, no event
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_TRUE(AudioManager::Instance().HasCue("x"));
}

// Runs without the fixture, so no manager is installed. Instance must still return an object that
// takes calls, and three calls of different kinds log one line between them.
TEST(AudioManagerFallbackTest, WithoutABackendSoundIsSilentAndWarnsOnce) {
    testing_support::LogRecorder log;
    engine::Engine engine;
    EXPECT_FALSE(AudioManager::IsInstalled());
    auto handle = AudioManager::Instance().PlayWithHandle("hello");
    AudioManager::Instance().Play("hello");
    AudioManager::Instance().StartPlaylist("music");
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AudioManager] No audio manager installed"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    int raises = 0;
    handle->FinishedEvent.Add([&] { ++raises; });
    // Installed before the first tick, while the handle's event is still pending. Unlike the
    // handles of a replaced backend, which are detached, this one must still finish, or code
    // waiting for the line would hang.
    AudioManager::Install(MakeAudio({{"hello", 1.0}}));  // handles of the stand-in still finish
    engine.Tick(FRAME);
    EXPECT_EQ(raises, 1);
}

// The inner scope ends the first engine and its manager with it, so the second engine starts with
// none installed.
TEST(AudioManagerFallbackTest, EachEngineHasItsOwnManager) {
    {
        engine::Engine first;
        AudioManager::Install(MakeAudio({{"hello", 1.0}}));
        EXPECT_TRUE(AudioManager::IsInstalled());
    }
    testing_support::LogRecorder log;
    engine::Engine second;
    EXPECT_FALSE(AudioManager::IsInstalled());
}

}  // namespace
