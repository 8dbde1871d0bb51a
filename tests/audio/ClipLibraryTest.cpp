/*
 * Tests a library that turns cue recipes into audio clips on demand, holds them in memory and can
 * store them in a cache folder for the next start. RenderCount is the main probe: a clip served
 * from memory or disk leaves it unchanged, so the tests can tell a hit from fresh work. Separate
 * ClipLibrary objects over one folder stand for successive program starts. Prefetch hands names to
 * a background worker, and Get, Release and the destructor have to cooperate with that queue.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class ClipLibraryTest : public ::testing::Test {
protected:
    // Effects, a sequence and a spoken line, so each of the three recipe kinds goes through the
    // library.
    ClipLibraryTest() {
        table.Set("pop", *Synth::Preset("pop"));
        table.Set("chime", *Synth::Preset("chime"));
        table.Set("tune", SequenceRecipe{.notes = *ParseNotes("C5 E5 G5:2", nullptr)});
        table.Set("line", SpeechRecipe{.text = "Well done!"});
        Log::SetConsoleLevel(LogLevel::Error);  // cache warnings are expected here
    }
    // The level is shared by the whole process, so it is put back for the tests that follow.
    ~ClipLibraryTest() override { Log::SetConsoleLevel(LogLevel::Info); }

    std::filesystem::path Cache() const { return dir.path() / "cache"; }

    testing_support::TempDir dir;
    // With espeak off, spoken cues come out as tones, so the results do not depend on a voice
    // installed on the machine.
    SpeechSynth tones{{.useEspeak = false}};
    CueTable table;
};

}  // namespace

TEST_F(ClipLibraryTest, RendersOnceAndKeepsClipsUntilReleased) {
    ClipLibrary library(table, {}, &tones);
    EXPECT_FALSE(library.IsReady("pop"));
    EXPECT_EQ(library.MemoryBytes(), 0u);
    auto pop = library.Get("pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Name(), "pop");
    EXPECT_TRUE(library.IsReady("pop"));
    EXPECT_EQ(library.Get("pop"), pop);  // the same clip, not a second render
    EXPECT_DOUBLE_EQ(library.Length("pop"), pop->Length());
    EXPECT_EQ(library.RenderCount(), 1);
    EXPECT_DOUBLE_EQ(library.Length("tune"), library.Get("tune")->Length());
    EXPECT_EQ(library.MemoryBytes(), pop->ByteSize() + library.Get("tune")->ByteSize());

    library.Release({"pop", "tune", "never-loaded"});
    EXPECT_FALSE(library.IsReady("pop"));
    EXPECT_EQ(library.MemoryBytes(), 0u);
    EXPECT_GT(pop->Frames(), 0u);  // a clip still held stays valid
    library.Get("pop");
    // Three renders: pop, tune, and pop again after its release.
    EXPECT_EQ(library.RenderCount(), 3);
}

TEST_F(ClipLibraryTest, UnknownNamesGiveNothing) {
    ClipLibrary library(table, Cache(), &tones);
    EXPECT_EQ(library.Get("nope"), nullptr);
    EXPECT_EQ(library.Length("nope"), 0.0);
    EXPECT_FALSE(library.IsReady("nope"));
    library.Prefetch({"nope"});
    EXPECT_TRUE(library.CachePath("nope").empty());
    std::string error;
    EXPECT_FALSE(RenderCueToWav(library, "nope", dir.path() / "nope.wav", &error));
    EXPECT_NE(error.find("unknown cue \"nope\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nope.wav"));
    EXPECT_EQ(library.RenderCount(), 0);
}

TEST_F(ClipLibraryTest, DiskCacheServesTheNextStartAndMissesAChangedRecipe) {
    std::vector<int16_t> first;
    {
        // The library goes out of scope before the next one opens the folder, as it would between
        // two runs.
        ClipLibrary library(table, Cache(), &tones);
        first = library.Get("chime")->Samples();
        library.Get("line");
        EXPECT_EQ(library.RenderCount(), 2);
        EXPECT_TRUE(std::filesystem::exists(library.CachePath("chime")));
        EXPECT_EQ(library.CachePath("chime").parent_path(), Cache() / "cues");
    }
    {
        ClipLibrary library(table, Cache(), &tones);
        auto chime = library.Get("chime");
        EXPECT_EQ(chime->Samples(), first);
        EXPECT_EQ(chime->Name(), "chime");
        library.Get("line");
        EXPECT_EQ(library.RenderCount(), 0);
    }
    CueTable changed = table;
    auto higher = *Synth::Preset("chime");
    // The recipe's content decides the cache path, so raising the pitch leads to a different file
    // and the old one is not picked up.
    for (auto& layer : higher.layers) layer.frequency *= 1.5;
    changed.Set("chime", higher);
    ClipLibrary library(changed, Cache(), &tones);
    EXPECT_NE(library.CachePath("chime"), ClipLibrary(table, Cache(), &tones).CachePath("chime"));
    EXPECT_NE(library.Get("chime")->Samples(), first);
    EXPECT_EQ(library.RenderCount(), 1);
    library.Get("line");  // unchanged: still a hit
    EXPECT_EQ(library.RenderCount(), 1);
}

TEST_F(ClipLibraryTest, SpokenCuesCachedAsTonesAreSpokenOnceTheVoiceIsThere) {
    ClipLibrary muted(table, Cache(), &tones);
    // Only the paths are compared; neither library renders anything. The key of a spoken cue takes
    // the synthesiser into account, so tones stored earlier do not hide the voice later.
    ClipLibrary speaking(table, Cache(), &SpeechSynth::Shared());
    EXPECT_NE(muted.CachePath("line"), speaking.CachePath("line"));
    EXPECT_EQ(muted.CachePath("pop"), speaking.CachePath("pop"));  // effects do not depend on the voice
}

TEST_F(ClipLibraryTest, DamagedOrForeignCacheFilesAreRenderedAgainAndOverwritten) {
    std::filesystem::path path;
    std::vector<int16_t> good;
    {
        ClipLibrary library(table, Cache(), &tones);
        good = library.Get("pop")->Samples();
        path = library.CachePath("pop");
    }
    // Each round leaves a good file behind for the next, so the size taken here stays right for
    // all damages.
    const auto size = std::filesystem::file_size(path);
    struct Damage {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages = {
        {"cut short", [&] { std::filesystem::resize_file(path, size / 2); }},
        {"garbage", [&] { std::ofstream(path, std::ios::binary) << "not a wav at all"; }},
        {"flipped sample",
         [&] {
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             // Overwriting two bytes near the end leaves the length and header intact, so checking
             // those alone would miss the damage.
             f.seekp(static_cast<std::streamoff>(size - 100));
             f.put('\x55');
             f.put('\x55');
         }},
        {"another clip's file",
         [&] {
             // This is a valid WAV file, so being readable is not enough for a cache hit.
             ASSERT_TRUE(WavFile::Write(AudioClip("x", {1, 2, 3}), path, nullptr));
         }},
    };
    for (const auto& damage : damages) {
        damage.apply();
        ClipLibrary library(table, Cache(), &tones);
        EXPECT_EQ(library.Get("pop")->Samples(), good) << damage.what;
        // One render shows the damaged file was refused; none in the next library shows it was
        // replaced.
        EXPECT_EQ(library.RenderCount(), 1) << damage.what;
        ClipLibrary next(table, Cache(), &tones);  // the rewritten file is good again
        next.Get("pop");
        EXPECT_EQ(next.RenderCount(), 0) << damage.what;
    }
}

TEST_F(ClipLibraryTest, UnwritableCacheStillPlays) {
    std::ofstream(dir.path() / "file") << "x";  // a file where the cache folder should be
    // The folder can't be created here, so clips are rendered and served from memory without being
    // stored.
    ClipLibrary library(table, dir.path() / "file", &tones);
    ASSERT_TRUE(library.Get("pop"));
    ASSERT_TRUE(library.Get("chime"));
    EXPECT_EQ(library.RenderCount(), 2);
}

TEST_F(ClipLibraryTest, PrefetchRendersInTheBackgroundAndGetWaitsInsteadOfRenderingTwice) {
    ClipLibrary library(table, {}, &tones);
    // "tune" is queued twice and must still be rendered once.
    library.Prefetch({"tune", "pop", "chime", "line", "tune"});
    // Racing the worker from several threads: each cue is still rendered exactly once.
    std::vector<std::thread> threads;
    std::vector<std::shared_ptr<const AudioClip>> got(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { got[t] = library.Get(t % 2 ? "tune" : "line"); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(got[0], got[2]);
    EXPECT_EQ(got[1], got[3]);
    // Nothing waits on these two through Get, so poll up to 500 times for 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && !(library.IsReady("pop") && library.IsReady("chime")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(library.IsReady("pop"));
    EXPECT_TRUE(library.IsReady("chime"));
    EXPECT_EQ(library.RenderCount(), 4);
    library.Prefetch({"pop"});  // already there: nothing to do
    library.Get("pop");
    EXPECT_EQ(library.RenderCount(), 4);
}

TEST_F(ClipLibraryTest, ReleaseDropsQueuedPrefetchesAndTheLibraryStopsCleanly) {
    CueTable many;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back("tune" + std::to_string(i));
        // The tempo differs from cue to cue, so no recipe can reuse another's cached file.
        many.Set(names.back(),
                 SequenceRecipe{.tempo = 100.0 + i, .notes = *ParseNotes("C5:4 G5:4", nullptr)});
    }
    auto library = std::make_unique<ClipLibrary>(many, Cache(), &tones);
    library->Prefetch(names);
    library->Release(names);
    // A render already started may still finish; the pause would let the worker go on if the queue
    // had survived.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LT(library->RenderCount(), 40);  // the queue was dropped, not worked through
    library->Prefetch(names);
    library.reset();  // destroying mid-queue joins the worker without rendering the rest
    SUCCEED();
}

TEST_F(ClipLibraryTest, RenderCueToWavWritesThePlayableClip) {
    ClipLibrary library(table, {}, &tones);
    std::string error;
    ASSERT_TRUE(RenderCueToWav(library, "chime", dir.path() / "chime.wav", &error)) << error;
    auto back = WavFile::Read(dir.path() / "chime.wav", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Samples(), library.Get("chime")->Samples());
    // The folder "missing" does not exist, so the export fails.
    EXPECT_FALSE(RenderCueToWav(library, "chime", dir.path() / "missing" / "x.wav", &error));
}
