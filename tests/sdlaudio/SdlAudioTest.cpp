// The SDL_mixer audio manager on SDL's dummy driver (a real mixer and audio thread, no sound
// card): cues on channels, timing on the engine's timeline (the same trace as the headless
// backend), stops, the music bed with mute and ducking, channel growth and release, the chunk
// cache, sound groups, and the silent fallback when no device opens.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/MixerChunk.h"
#include "platform/sdl/MixerDevice.h"
#include "platform/sdl/SdlAudio.h"
#include "support/Recorders.h"

using engine::AudioManager;
using engine::CueEvent;
using engine::FrameStage;
using engine::LogLevel;
using engine::SoundHandle;
using sdl::SdlAudio;
using Kind = engine::CueEvent::Kind;

namespace {

// Runs the mixer-backed audio manager on virtual time: every tick moves the engine by a sixtieth
// of a second, usually far faster than the device plays. This lets the tests tell the engine's
// timeline, which decides when a cue is over, from the device, which only makes the sound. The
// main fixture picks the dummy driver and installs a manager over a small clip library; tests then
// play cues, tick, and compare handles and events with what SDL_mixer reports for its channels.
// Only one manager can hold the device, so an old one must go before its replacement is created.
constexpr float FRAME = 1.0f / 60;

// Each cue has a role: tone is a long effect, pop a short one, line is speech and so ducks the
// music, and bed is the looping music. Tests read lengths from the library instead of assuming
// them, so the recipes can change within those roles.
engine::CueTable MakeTable() {
    engine::CueTable table;
    // About 1 s: one held sine with its release.
    table.Set("tone", engine::EffectRecipe{.layers = {engine::EffectLayer{.duration = 0.9, .release = 0.1}}});
    table.Set("pop", *engine::Synth::Preset("pop"));
    table.Set("line", engine::SpeechRecipe{.text = "Well done!"});
    // Eight beats at 120 a minute make a clip of 4 s; the loop test has to run longer than that.
    table.Set("bed",
              engine::SequenceRecipe{.tempo = 120, .notes = *engine::ParseNotes("C4:2 E4:2 G4:4", nullptr)});
    return table;
}

// SDL reads this variable when its audio subsystem starts, so it must be set before a manager is
// created. The final 1 replaces a value already in the environment.
void UseDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
}

/// What a trace compares: everything but the device.
struct TraceLine {
    Kind kind;
    std::string cue;
    double time, length;
    // Times are sums of many frame steps, so they are compared within a nanosecond instead of bit
    // for bit.
    bool operator==(const TraceLine& o) const {
        return kind == o.kind && cue == o.cue && std::abs(time - o.time) < 1e-9 &&
               std::abs(length - o.length) < 1e-9;
    }
};

// GoogleTest prints through this operator, so a trace mismatch shows readable lines and not raw
// bytes.
std::ostream& operator<<(std::ostream& os, const TraceLine& l) {
    return os << engine::ToString(l.kind) << " " << l.cue << " @" << l.time << " len " << l.length;
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The library is given the address of tones, which is why tones is declared before it below.
    // The driver is chosen here, ahead of SetUp, where the manager opens the device.
    SdlAudioTest() : library(MakeTable(), {}, &tones) { UseDriver("dummy"); }
    ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void SetUp() override {
        audio = &Install({});
        ASSERT_TRUE(audio->HasDevice()) << "the dummy driver should open";
        ASSERT_EQ(audio->Driver(), "dummy");
    }

    /// Replaces the manager; the old one lets go of the device first.
    SdlAudio& Install(sdl::SdlAudioOptions options) {
        // The argument of the next Install is evaluated before that call swaps managers. Without
        // this line the new manager would be created while the old one still held the device, and
        // would come up silent.
        AudioManager::Install(nullptr);
        return static_cast<SdlAudio&>(AudioManager::Install(SdlAudio::Create(library, std::move(options))));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(FRAME);
    }
    // Rounds up to whole frames, so at least the asked time passes; the small subtraction keeps
    // floating-point noise from adding a frame. For example, 0.2 s gives 12 frames.
    void RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds / FRAME - 1e-6))); }
    double Now() const { return engine.unscaledTimeAsDouble(); }
    /// Virtual time at which the handle's FinishedEvent ran, or -1 when not within `seconds`.
    double FinishTime(const std::shared_ptr<SoundHandle>& handle, double seconds = 5) {
        double at = -1;
        int raises = 0;
        handle->FinishedEvent.Add([&] {
            at = Now();
            ++raises;
        });
        // Runs the full time even after the cue has finished, so that a second raise would be
        // counted as well.
        RunFor(seconds);
        EXPECT_LE(raises, 1);
        return at;
    }

    testing_support::LogRecorder log;
    // The tone synth is asked for instead of eSpeak, so speech clips do not depend on what the
    // machine has installed.
    engine::SpeechSynth tones{{.useEspeak = false}};
    engine::ClipLibrary library;
    engine::Engine engine;
    // Borrowed: AudioManager::Install owns the manager, so this must be reassigned or cleared
    // whenever another one is installed.
    SdlAudio* audio = nullptr;
};

}  // namespace

// --- Playing and finishing -----------------------------------------------------------------

TEST_F(SdlAudioTest, CueSoundsOnAChannelAndFinishesAtItsLengthInTheAudioStageOnTheMainThread) {
    std::vector<std::string> journal;
    // Hooks on the stages either side of the audio stage; their journal entries show where in the
    // frame the finish falls.
    engine.AddStageHook(FrameStage::Input, [&](float) { journal.push_back("input"); });
    engine.AddStageHook(FrameStage::Pointer, [&](float) { journal.push_back("pointer"); });
    testing_support::CueRecorder cues(*audio);

    auto handle = audio->PlayWithHandle("tone", {.volume = 0.5f});
    EXPECT_TRUE(handle->IsPlaying());
    EXPECT_EQ(handle->PlayingSoundName(), "tone");
    const int channel = audio->ChannelOf(*handle);
    ASSERT_GT(channel, 0) << "channel 0 is the music bed's";
    EXPECT_EQ(Mix_Playing(channel), 1);
    // SDL_mixer keeps channel volumes as whole numbers from 0 to 128, so a gain read back can be
    // off by up to one step of 1/128.
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(channel), 0.5f, 1.0f / 128);

    const auto mainThread = std::this_thread::get_id();
    std::thread::id finishedOn;
    handle->FinishedEvent.Add([&] {
        finishedOn = std::this_thread::get_id();
        journal.push_back("finished");
    });
    const double end = library.Length("tone");
    // Stops one frame short of the end: the cue must still play in each frame before it, and the
    // single frame after the loop must finish it.
    while (Now() + FRAME < end - 1e-6) {
        Frames(1);
        ASSERT_TRUE(handle->IsPlaying()) << "at " << Now();
    }
    // Drops the entries of earlier frames, so the comparison below covers the finishing frame
    // alone.
    journal.clear();
    Frames(1);
    EXPECT_GE(Now(), end - 1e-6);
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "finished", "pointer"}));
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_FALSE(handle->IsPlaying());
    ASSERT_EQ(cues.Events().size(), 2u);
    EXPECT_EQ(cues.Events()[1].kind, Kind::Finished);
}

// The expected length is written out for each case, not computed from the pitch, so the test does
// not repeat the formula it checks.
struct TimingCase {
    const char* name;
    float pitch, delay;
    double lengths;  // how many clip lengths from the call to the end (before the delay)
};

class SdlAudioTimingTest : public SdlAudioTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SdlAudioTimingTest, FinishesInTheFirstFrameAtOrAfterDelayPlusLengthOverPitch) {
    const TimingCase& c = GetParam();
    // Moves the clock off zero, so an end time measured from the engine's start instead of from
    // the call would fail.
    Frames(3);
    const double start = Now();
    auto handle = audio->PlayWithHandle("tone", {.pitch = c.pitch, .delay = c.delay});
    EXPECT_TRUE(handle->IsPlaying()) << "a delayed cue counts as playing from the call";
    // Pitch shortens the clip but not the delay. With a tone of about 1 s, DelayedAndPitched ends
    // near 0.25 + 1 × 0.5 = 0.75 s after the call.
    const double end = start + c.delay + library.Length("tone") * c.lengths;
    const double finished = FinishTime(handle);
    EXPECT_GE(finished, end - 1e-6);
    // Together the two bounds leave room for exactly one frame, so finishing a frame late fails as
    // surely as finishing early.
    EXPECT_LT(finished, end + FRAME);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlAudioTimingTest,
                         ::testing::Values(TimingCase{"AsMade", 1, 0, 1},
                                           TimingCase{"PitchTwoHalves", 2, 0, 0.5},
                                           TimingCase{"PitchHalfDoubles", 0.5f, 0, 2},
                                           TimingCase{"Delayed", 1, 0.5f, 1},
                                           TimingCase{"DelayedAndPitched", 2, 0.25f, 0.5}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SdlAudioTest, DelayedCueReachesTheDeviceOnlyInTheFrameItStarts) {
    auto handle = audio->PlayWithHandle("tone", {.delay = 0.25f});
    // The cue is asked for at time 0. Fourteen frames stay below 0.25 s and must leave the device
    // untouched; the fifteenth reaches it and starts the sound.
    while (Now() + FRAME < 0.25 - 1e-6) {
        Frames(1);
        ASSERT_EQ(audio->ChannelOf(*handle), -1) << "at " << Now();
        ASSERT_EQ(audio->BusyChannels(), 0);
    }
    Frames(1);
    const int channel = audio->ChannelOf(*handle);
    ASSERT_GT(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
}

TEST_F(SdlAudioTest, TheSameScriptGivesTheSameTraceAsTheHeadlessBackend) {
    AudioManager::Install(nullptr);  // the device goes to the run below
    // Takes over a manager, plays the fixed script on it and returns the events. Each run has its
    // own Engine, so both traces count time from zero and can be compared directly.
    auto run = [&](std::unique_ptr<AudioManager> manager) {
        engine::Engine local;
        auto& am = AudioManager::Install(std::move(manager));
        std::vector<TraceLine> trace;
        am.AddPlayObserver([&](const CueEvent& e) { trace.push_back({e.kind, e.cue, e.time, e.length}); });
        auto first = am.PlayWithHandle("pop");
        // Starts a cue from inside a finish callback, so the backends must also agree on the start
        // time of a cue added while the manager is handling another one's end.
        first->FinishedEvent.Add([&] { am.Play("tone", {.pitch = 1.5f}); });
        am.Play("tone", {.pitch = 2, .delay = 0.1f});
        auto stopped = am.PlayWithHandle("line", {.delay = 0.2f});
        am.Play("nope");
        am.StartPlaylist("bed");
        for (int i = 0; i < 240; ++i) {
            // Frame 30 is at 0.5 s, after the delayed line has started at 0.2 s, so this stops a
            // sounding cue and not a waiting one.
            if (i == 30) stopped->Stop();
            if (i == 60) am.Play("line", {.pitch = 0.8f});
            if (i == 200) am.StopPlaylist();
            local.Tick(FRAME);
        }
        // A manager that fell back to silence could give the same trace, so the mixer run must
        // prove that it really had the device.
        if (auto* sdlAudio = dynamic_cast<SdlAudio*>(&am)) {
            EXPECT_TRUE(sdlAudio->HasDevice());
        }
        // Removes the manager while the trace its observer writes to and the local engine still
        // exist, and frees the device for whoever comes next.
        AudioManager::Install(nullptr);
        return trace;
    };
    const engine::ClipLibrary* clips = &library;
    // The headless backend has no clips, so it asks the same library for lengths and known names;
    // any difference then comes from the backends themselves.
    auto headless = run(std::make_unique<headless::HeadlessAudio>(
        [clips](const std::string& cue) { return clips->Length(cue); },
        [clips](const std::string& cue) { return clips->Table().Has(cue); }));
    auto mixed = run(SdlAudio::Create(library));
    EXPECT_EQ(mixed, headless);
    // Two empty traces would compare equal, so a minimum size is required too.
    EXPECT_GE(headless.size(), 12u);  // the script ran: played, finished, stopped, missing, beds
}

// --- Stopping ------------------------------------------------------------------------------

TEST_F(SdlAudioTest, StopSilencesTheChannelAtOnceWithoutFinishedEvent) {
    testing_support::CueRecorder cues(*audio);
    auto handle = audio->PlayWithHandle("tone");
    int raises = 0;
    handle->FinishedEvent.Add([&] { ++raises; });
    Frames(10);
    const int channel = audio->ChannelOf(*handle);
    ASSERT_GT(channel, 0);
    handle->Stop();
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(audio->BusyChannels(), 0);
    // Runs well past the tone's natural end, where a finish that was still scheduled would show
    // up.
    RunFor(2);
    EXPECT_EQ(raises, 0);
    ASSERT_EQ(cues.Events().size(), 2u);
    EXPECT_EQ(cues.Events()[1].kind, Kind::Stopped);
}

TEST_F(SdlAudioTest, StopAllHaltsEveryCueButLeavesTheMusicBed) {
    audio->StartPlaylist("bed");
    std::vector<std::shared_ptr<SoundHandle>> handles;
    for (const char* cue : {"tone", "pop", "line"}) handles.push_back(audio->PlayWithHandle(cue));
    // Still waiting for its delay, so it has no channel yet: four cues are pending below, but only
    // three channels are busy. The bed is not counted among them.
    handles.push_back(audio->PlayWithHandle("tone", {.delay = 1}));
    int raises = 0;
    for (auto& h : handles) h->FinishedEvent.Add([&] { ++raises; });
    Frames(2);
    EXPECT_EQ(audio->BusyChannels(), 3);

    audio->StopAll();
    EXPECT_EQ(audio->PlayingCount(), 0u);
    EXPECT_EQ(audio->BusyChannels(), 0);
    // Starts at 1 because channel 0 carries the bed, which StopAll must leave running.
    for (int ch = 1; ch < audio->ChannelCount(); ++ch) EXPECT_EQ(Mix_Playing(ch), 0) << "channel " << ch;
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(audio->CurrentPlaylist(), "bed");
    // Three seconds cover the 1 s delay and the tone after it, so a forgotten delayed cue would
    // have both started and finished.
    RunFor(3);
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(audio->BusyChannels(), 0) << "the delayed cue must not start after StopAll";
}

// --- Unknown cues --------------------------------------------------------------------------

TEST_F(SdlAudioTest, UnknownCueWarnsOnceNeverPlaysAndStillFinishesNextFrame) {
    auto handle = audio->PlayWithHandle("nope");
    audio->Play("nope");
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(audio->BusyChannels(), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound cue named 'nope'"), 1u);
    int raises = 0;
    // Subscribing after the call is early enough, because the finish is raised in the next frame
    // and not inside PlayWithHandle. Code that waits for the event therefore goes on even when the
    // cue does not exist.
    handle->FinishedEvent.Add([&] { ++raises; });
    Frames(1);
    EXPECT_EQ(raises, 1);
}

// --- The music bed -------------------------------------------------------------------------

TEST_F(SdlAudioTest, MutedBedKeepsRunningAtVolumeZeroAndUnmuteRestoresIt) {
    audio->StartPlaylist("bed");
    const int bed = sdl::MixerDevice::MUSIC_CHANNEL;
    ASSERT_TRUE(audio->MusicPlaying());
    EXPECT_NEAR(audio->MusicGain(), 0.5f, 1e-6) << "the default bed level sits under the cues";
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(bed), 0.5f, 1.0f / 128);
    Mix_Chunk* chunk = Mix_GetChunk(bed);

    audio->MuteAllPlaylists();
    // Zero is exact in the mixer's volume steps, so no tolerance is needed here.
    EXPECT_EQ(sdl::MixerDevice::ChannelGain(bed), 0.0f);
    RunFor(1);
    EXPECT_EQ(Mix_Playing(bed), 1) << "muting must not stop the bed";
    EXPECT_EQ(Mix_GetChunk(bed), chunk) << "nor restart it";

    audio->UnmuteAllPlaylists();
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(bed), 0.5f, 1.0f / 128);
    EXPECT_EQ(Mix_GetChunk(bed), chunk);

    RunFor(5);  // past the clip's 4 s: it loops
    EXPECT_EQ(Mix_Playing(bed), 1);
    audio->StopPlaylist();
    EXPECT_FALSE(audio->MusicPlaying());
    EXPECT_EQ(Mix_Playing(bed), 0);
}

// Muting belongs to the manager and not to the bed that is playing, so it also holds for a bed
// started later.
TEST_F(SdlAudioTest, BedStartedWhileMutedStartsSilent) {
    audio->MuteAllPlaylists();
    audio->StartPlaylist("bed");
    EXPECT_TRUE(audio->MusicPlaying());
    EXPECT_EQ(sdl::MixerDevice::ChannelGain(sdl::MixerDevice::MUSIC_CHANNEL), 0.0f);
}

TEST_F(SdlAudioTest, SpeechDucksTheBedWhileItPlaysAndEffectsDoNot) {
    const int bed = sdl::MixerDevice::MUSIC_CHANNEL;
    audio->StartPlaylist("bed");
    audio->Play("tone");
    // Gives a wrongly started fade time to show before the level is read.
    RunFor(0.2);
    EXPECT_NEAR(audio->MusicGain(), 0.5f, 1e-6) << "an effect does not duck";

    auto line = audio->PlayWithHandle("line");
    // The line has to outlast the fade down, or the bed would already be rising when the ducked
    // level is read.
    ASSERT_GT(library.Length("line"), 0.3);
    RunFor(SdlAudio::DUCK_DOWN_SECONDS + 0.05);
    // The default bed level of 0.5 times the default duck factor of 0.4 gives 0.2. On the channel
    // that would be 25.6 of 128 steps, so the reading below can only come close to it.
    EXPECT_NEAR(audio->MusicGain(), 0.5f * 0.4f, 1e-6);
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(bed), 0.2f, 1.0f / 128);

    // Muting wins over ducking, and unmuting comes back to the ducked level.
    audio->MuteAllPlaylists();
    EXPECT_EQ(sdl::MixerDevice::ChannelGain(bed), 0.0f);
    audio->UnmuteAllPlaylists();
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(bed), 0.2f, 1.0f / 128);

    bool finished = false;
    line->FinishedEvent.Add([&] { finished = true; });
    // At most 600 frames, or 10 s of engine time, so a line that never finishes fails the test
    // instead of hanging it.
    for (int i = 0; i < 600 && !finished; ++i) Frames(1);
    ASSERT_TRUE(finished);
    // Fading back up: between the two levels at first, then all the way.
    Frames(1);
    EXPECT_GT(audio->MusicGain(), 0.2f);
    EXPECT_LT(audio->MusicGain(), 0.5f);
    RunFor(SdlAudio::DUCK_UP_SECONDS);
    EXPECT_NEAR(audio->MusicGain(), 0.5f, 1e-6);
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(bed), 0.5f, 1.0f / 128);
}

TEST_F(SdlAudioTest, CuesNamedAsSpeechDuckTooAndMasterVolumeScalesEverything) {
    // Each factor gets its own value so that a missing one shows. The bed is 0.5 × 0.8 = 0.4, and
    // ducked 0.4 × 0.25 = 0.1; the tone, at volume 0.8, sounds at 0.5 × 0.8 = 0.4.
    audio =
        &Install({.masterVolume = 0.5f, .musicVolume = 0.8f, .duckVolume = 0.25f, .speechCues = {"tone"}});
    ASSERT_TRUE(audio->HasDevice());
    // Tone is an effect and counts as speech only because the options list it; line counts through
    // its speech recipe, without being listed.
    EXPECT_TRUE(audio->IsSpeechCue("tone"));
    EXPECT_TRUE(audio->IsSpeechCue("line"));
    EXPECT_FALSE(audio->IsSpeechCue("pop"));

    audio->StartPlaylist("bed");
    EXPECT_NEAR(audio->MusicGain(), 0.4f, 1e-6);
    auto tone = audio->PlayWithHandle("tone", {.volume = 0.8f});
    const int channel = audio->ChannelOf(*tone);
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(channel), 0.4f, 1.0f / 128);
    RunFor(0.2);
    EXPECT_NEAR(audio->MusicGain(), 0.1f, 1e-6);

    // No frame runs after this, so the new volume must reach sounding channels at once: the tone
    // goes to 0.8 and the ducked bed to 0.8 × 0.25 = 0.2.
    audio->SetMasterVolume(1);
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(channel), 0.8f, 1.0f / 128);
    EXPECT_NEAR(audio->MusicGain(), 0.2f, 1e-6);
    EXPECT_NEAR(sdl::MixerDevice::ChannelGain(sdl::MixerDevice::MUSIC_CHANNEL), 0.2f, 1.0f / 128);
}

// --- Channels and chunks -------------------------------------------------------------------

TEST_F(SdlAudioTest, MoreChannelsAreAddedWhenAllAreBusy) {
    audio = &Install({.channels = 2});  // the bed's and one for cues
    ASSERT_EQ(audio->ChannelCount(), 2);
    std::vector<std::shared_ptr<SoundHandle>> handles;
    std::set<int> channels;
    // No frames run between the calls, so all five tones overlap and none can reuse another's
    // channel.
    for (int i = 0; i < 5; ++i) {
        handles.push_back(audio->PlayWithHandle("tone"));
        const int ch = audio->ChannelOf(*handles.back());
        ASSERT_GT(ch, 0);
        channels.insert(ch);
    }
    EXPECT_EQ(channels.size(), 5u);
    // Five for the cues and one for the bed; growing by more than was needed is allowed.
    EXPECT_GE(audio->ChannelCount(), 6);
    for (int ch : channels) EXPECT_EQ(Mix_Playing(ch), 1);
}

TEST_F(SdlAudioTest, AChannelTheTimelineFinishedPlaysOutThenIsFreedWithinTheGrace) {
    auto handle = audio->PlayWithHandle("tone");
    const int channel = audio->ChannelOf(*handle);
    ASSERT_GT(channel, 0);
    // FinishTime gives -1 when the cue did not finish in time, so a positive result means the
    // timeline has ended it.
    ASSERT_GT(FinishTime(handle, library.Length("tone") + FRAME), 0);
    // The test runs far faster than real time, so the device is still early in the clip.
    EXPECT_EQ(Mix_Playing(channel), 1) << "finishing on the timeline must not cut the sound";
    EXPECT_EQ(audio->BusyChannels(), 1);
    // The handle lets go of its channel at the finish, although the channel itself stays busy
    // until the sound is over or the grace runs out.
    EXPECT_EQ(audio->ChannelOf(*handle), -1);
    // The grace is counted in engine time. Once it has passed, the channel is halted even if the
    // device has not reached the end of the clip.
    RunFor(SdlAudio::RELEASE_GRACE + FRAME);
    EXPECT_EQ(Mix_Playing(channel), 0);
    EXPECT_EQ(audio->BusyChannels(), 0);
}

TEST_F(SdlAudioTest, TheDeviceFinishingFreesTheChannelBeforeTheTimelineNeedsIt) {
    audio->Play("pop");
    ASSERT_EQ(audio->BusyChannels(), 1);
    // The dummy device plays in real time: wait for it, without letting engine time pass.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // With -1, Mix_Playing counts the playing channels. The deadline is on the wall clock, so a
    // stuck device fails the assertion below instead of blocking the run.
    while (Mix_Playing(-1) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio->IsCuePlaying("pop")) << "the device does not decide when a cue is over";
    // A tick of zero runs the stages without moving the clock, so the channel is freed while the
    // cue still has its whole length left on the timeline.
    engine.Tick(0);  // an Audio stage takes the device's report
    EXPECT_EQ(audio->BusyChannels(), 0);
    EXPECT_TRUE(audio->IsCuePlaying("pop"));
}

TEST_F(SdlAudioTest, ChunksAreSharedPerCueAndPitchKeptBrieflyAndAllFreedWithTheManager) {
    audio->Play("pop");
    audio->Play("pop");
    audio->Play("pop", {.pitch = 1.25f});
    // The two plain pops share one chunk; the one at pitch 1.25 needs samples of its own, which
    // makes two.
    EXPECT_EQ(audio->CachedChunks(), 2u);
    EXPECT_EQ(sdl::MixerChunk::LiveCount(), 2);
    // A chunk is kept for a while after its last use, and a channel may hold it until the grace
    // ends, so the wait adds both times and a margin.
    RunFor(SdlAudio::CHUNK_KEEP_SECONDS + SdlAudio::RELEASE_GRACE + 0.5);
    EXPECT_EQ(audio->CachedChunks(), 0u);
    EXPECT_EQ(sdl::MixerChunk::LiveCount(), 0);

    audio->StartPlaylist("bed");
    audio->Play("tone");
    audio->Play("line", {.delay = 0.1f});
    // Ten frames are about 0.17 s, past the line's delay of 0.1 s, so its chunk exists next to
    // those of the bed and the tone.
    Frames(10);
    EXPECT_EQ(sdl::MixerChunk::LiveCount(), 3);
    AudioManager::Install(nullptr);  // playing, cached and the bed's: every Mix_Chunk goes
    // The manager went with the Install above, so the borrowed pointer is cleared.
    audio = nullptr;
    EXPECT_EQ(sdl::MixerChunk::LiveCount(), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the audio subsystem is handed back";
}

TEST_F(SdlAudioTest, SoundGroupsPrefetchOnTheWorkerAndReleaseTheirClips) {
    audio->AddSoundGroups({"line", "pop"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The clips are made on a worker in real time, so this sleeps and polls instead of ticking the
    // engine.
    while (!(library.IsReady("line") && library.IsReady("pop")) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(library.IsReady("line"));
    EXPECT_TRUE(library.IsReady("pop"));

    auto line = audio->PlayWithHandle("line");
    audio->AddSoundGroups({"line"});
    // Adds and removes are counted per name. Line was added twice and drops to one; pop was added
    // once and drops to none, which releases it.
    audio->RemoveSoundGroups({"line", "pop"});
    EXPECT_TRUE(library.IsReady("line")) << "one Add of it is still unmatched";
    EXPECT_FALSE(library.IsReady("pop"));
    audio->RemoveSoundGroups({"line"});
    EXPECT_FALSE(library.IsReady("line"));
    // The playing line holds its chunk itself, so the cache can be empty while the channel goes on
    // sounding.
    EXPECT_EQ(audio->CachedChunks(), 0u);
    EXPECT_TRUE(line->IsPlaying()) << "a playing cue keeps its clip";
    EXPECT_EQ(Mix_Playing(audio->ChannelOf(*line)), 1);
}

// --- Without a device ----------------------------------------------------------------------

struct SilentCase {
    const char* name;
    // Handed to UseDriver; in the muted case it names a driver that works, so the silence can only
    // come from the mute option.
    const char* driver;
    bool mute;
    const char* why;  // in the warning's parentheses
};

// Has no SetUp that installs a manager, because driver and options differ by case and must be
// known before one is created.
class SdlAudioSilentTest : public ::testing::TestWithParam<SilentCase> {
protected:
    testing_support::LogRecorder log;
    engine::SpeechSynth tones{{.useEspeak = false}};
    engine::ClipLibrary library{MakeTable(), {}, &tones};
};

TEST_P(SdlAudioSilentTest, PlaysSilentlyWithTheSameTiming) {
    const SilentCase& c = GetParam();
    UseDriver(c.driver);
    engine::Engine engine;
    auto& audio = static_cast<SdlAudio&>(AudioManager::Install(SdlAudio::Create(library, {.mute = c.mute})));
    // The driver name matters only while the manager is created, so it is removed at once and
    // cannot leak into later tests, even if a check below fails.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning, "[SdlAudio] No audio device ("), 1u);
    // Matches the end of the warning, with the reason just before the closing bracket. The muted
    // case looks for "(muted); playing silently", which also pins the opening bracket.
    EXPECT_EQ(log.Count(LogLevel::Warning, std::string(c.why) + "); playing silently"), 1u);
    if (c.mute) {
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "muted opens nothing";
    }

    auto handle = audio.PlayWithHandle("tone", {.pitch = 2, .delay = 0.1f});
    audio.StartPlaylist("bed");
    // Without a device these calls have no channel to act on, but they must still work and leave
    // the bed's level as it was.
    audio.MuteAllPlaylists();
    audio.UnmuteAllPlaylists();
    EXPECT_TRUE(handle->IsPlaying());
    EXPECT_EQ(audio.ChannelOf(*handle), -1);
    double finished = -1;
    handle->FinishedEvent.Add([&] { finished = engine.unscaledTimeAsDouble(); });
    for (int i = 0; i < 120; ++i) engine.Tick(FRAME);
    // The delay plus half the tone, at pitch 2, is about 0.6 s; the 120 frames above cover 2 s.
    const double end = 0.1 + library.Length("tone") / 2;
    EXPECT_GE(finished, end - 1e-6);
    EXPECT_LT(finished, end + FRAME);
    // MusicPlaying stays false although a playlist was started, since no device is sounding it.
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.MusicGain(), 0.5f) << "the bed's level is kept even without sound";
    EXPECT_EQ(sdl::MixerChunk::LiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlAudioSilentTest,
                         ::testing::Values(SilentCase{"NoSuchDriver", "no-such-driver", false,
                                                      "not available"},
                                           SilentCase{"Muted", "dummy", true, "(muted"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SdlAudioTest, ASecondManagerWhileTheDeviceIsHeldPlaysSilently) {
    // Built directly and not installed, so the fixture's manager stays in place and keeps the
    // device while this one tries to open it.
    SdlAudio second(library);
    EXPECT_FALSE(second.HasDevice());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "another audio manager has the device open"));
    EXPECT_TRUE(audio->HasDevice());
    auto handle = audio->PlayWithHandle("pop");
    EXPECT_GT(audio->ChannelOf(*handle), 0) << "the first one keeps its device";
}
