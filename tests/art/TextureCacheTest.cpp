/*
 * Tests a cache that maps artwork paths to generator functions, draws a texture at the first
 * Acquire and shares it afterwards. The fixture registers one exact path and one pattern whose
 * generators count their runs, so the tests can tell a cached texture from a redrawn one. Acquire
 * adds a hold and Release takes one away; UnloadUnused then drops an entry once it has no holds
 * and nobody outside still keeps its pointer. Failures come back as null plus a log line, which
 * the tests check through the captured log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ArtTestSupport.h"
#include "art/TextureCache.h"

using art::PathArgs;
using art::TextureCache;
using engine::LogLevel;
using engine::TexturePtr;
using namespace art_test;

namespace {

// A cache with counting generators: "Art/Square" and the pattern "Art/Letters/{letter}".
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache.Register("Art/Square", [this] {
            ++squareDraws;
            return std::make_shared<engine::Texture>(4, 4);
        });
        // args maps the name in braces to the path segment it matched, so "Art/Letters/b" gives
        // letter = "b".
        cache.RegisterPattern("Art/Letters/{letter}", [this](const PathArgs& args) {
            ++letterDraws;
            lastLetter = args.at("letter");
            return std::make_shared<engine::Texture>(2, 8, "letter " + args.at("letter"));
        });
    }

    // Declared before the cache, so it is built first and destroyed last and covers the cache's
    // whole life.
    LogCapture log;
    TextureCache cache;
    int squareDraws = 0, letterDraws = 0;
    std::string lastLetter;
};

}  // namespace

TEST_F(TextureCacheTest, AcquireDrawsOnceAndCountsHoldsUntilUnloaded) {
    TexturePtr a = cache.Acquire("Art/Square");
    TexturePtr b = cache.Acquire("Art/Square");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(squareDraws, 1);
    EXPECT_EQ(cache.HoldCount("Art/Square"), 2);
    EXPECT_EQ(a->name(), "Art/Square");  // unnamed textures are named after their path
    EXPECT_EQ(cache.Stats().entries, 1u);
    // A 4 by 4 texture at 4 bytes a pixel is 64 bytes.
    EXPECT_EQ(cache.Stats().bytes, 4u * 4u * 4u);

    // The test's own pointers have to go first, since a texture still referenced elsewhere is not
    // unloaded even without holds.
    a.reset();
    b.reset();
    cache.Release("Art/Square");
    EXPECT_EQ(cache.UnloadUnused(), 0u) << "one hold is left";
    cache.Release("Art/Square");
    EXPECT_EQ(cache.HoldCount("Art/Square"), 0);
    EXPECT_EQ(cache.Stats().entries, 1u) << "released textures stay until unloaded";
    EXPECT_EQ(cache.Stats().held, 0u);
    EXPECT_EQ(cache.UnloadUnused(), 1u);
    EXPECT_EQ(cache.Stats().entries, 0u);
    EXPECT_EQ(cache.Stats().bytes, 0u);

    ASSERT_TRUE(cache.Acquire("Art/Square"));
    EXPECT_EQ(squareDraws, 2) << "drawn again after unloading";
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(TextureCacheTest, ATextureSomeoneStillKeepsIsNotUnloaded) {
    TexturePtr kept = cache.Acquire("Art/Square");
    cache.Release("Art/Square");
    EXPECT_EQ(cache.UnloadUnused(), 0u);
    EXPECT_EQ(cache.Acquire("Art/Square"), kept) << "no second copy while the first is alive";
    EXPECT_EQ(squareDraws, 1);
}

TEST_F(TextureCacheTest, UnknownPathsGiveNullAndAreReportedOnce) {
    EXPECT_EQ(cache.Acquire("Art/Nope"), nullptr);
    EXPECT_EQ(cache.Acquire("Art/Nope"), nullptr);
    EXPECT_FALSE(cache.HasArtwork("Art/Nope"));
    // Two Acquire calls and one HasArtwork on the same path leave a single warning.
    ASSERT_EQ(log.Count(LogLevel::Warning, "[TextureCache] "), 1);
    EXPECT_EQ(log.lines[0].text, "[TextureCache] No artwork registered for path: Art/Nope");
    EXPECT_EQ(cache.Stats().entries, 0u);

    cache.Release("Art/Nope");
    EXPECT_EQ(log.Count(LogLevel::Warning, "[TextureCache] Release without a matching Acquire"), 1);
}

TEST_F(TextureCacheTest, PatternsCaptureWholeSegmentsAndExactPathsWin) {
    TexturePtr b = cache.Acquire("Art/Letters/b");
    ASSERT_TRUE(b);
    EXPECT_EQ(lastLetter, "b");
    EXPECT_EQ(b->name(), "letter b") << "a generator's own name is kept";
    EXPECT_NE(cache.Acquire("Art/Letters/c"), b);
    EXPECT_EQ(letterDraws, 2);

    struct Case {
        const char* path;
        bool known;
    };
    // A capture takes exactly one non-empty segment: "Art/Letters/" has an empty one and
    // "Art/Letters/b/x" one too many.
    for (auto [path, known] :
         {Case{"Art/Letters/zz", true}, Case{"Art/Letters/", false}, Case{"Art/Letters/b/x", false},
          Case{"Art/Letters", false}, Case{"Other/Letters/b", false}}) {
        EXPECT_EQ(cache.HasArtwork(path), known) << path;
    }

    cache.Register("Art/Letters/x", [] { return std::make_shared<engine::Texture>(9, 9, "exact"); });
    EXPECT_EQ(cache.Acquire("Art/Letters/x")->name(), "exact");
    // The pattern with more literal segments is the more specific one, whatever the order.
    cache.RegisterPattern("{kind}/{group}/{name}",
                          [](const PathArgs&) { return std::make_shared<engine::Texture>(1, 1, "any"); });
    cache.RegisterPattern("Art/{group}/{name}", [](const PathArgs& a) {
        return std::make_shared<engine::Texture>(1, 1, a.at("group") + ":" + a.at("name"));
    });
    // "Art/Buttons/play" fits both new patterns; the one with "Art" has one literal segment
    // against none. "Art/Letters/q" fits three, and the fixture's pattern wins with two.
    EXPECT_EQ(cache.Acquire("Art/Buttons/play")->name(), "Buttons:play");
    EXPECT_EQ(cache.Acquire("Ui/Buttons/play")->name(), "any");
    EXPECT_EQ(cache.Acquire("Art/Letters/q")->name(), "letter q");
}

TEST_F(TextureCacheTest, BadRegistrationsAndFailingGeneratorsAreLogged) {
    // The first pattern lacks its closing brace and the second has a capture that fills part of a
    // segment; both are refused with an error.
    cache.RegisterPattern("Art/Broken/{name",
                          [](const PathArgs&) { return std::make_shared<engine::Texture>(1, 1); });
    cache.RegisterPattern("Art/Half{name}",
                          [](const PathArgs&) { return std::make_shared<engine::Texture>(1, 1); });
    EXPECT_EQ(log.Count(LogLevel::Error, "[TextureCache] Malformed artwork pattern"), 2);
    EXPECT_FALSE(cache.HasArtwork("Art/Broken/x"));

    int emptyDraws = 0;
    cache.Register("Art/Empty", [&] {
        ++emptyDraws;
        return TexturePtr{};
    });
    // An exception must not escape Acquire: it becomes null, and its text goes into the log.
    cache.Register("Art/Throws", []() -> TexturePtr { throw std::runtime_error("boom"); });
    EXPECT_EQ(cache.Acquire("Art/Empty"), nullptr);
    EXPECT_EQ(cache.Acquire("Art/Empty"), nullptr);
    EXPECT_EQ(emptyDraws, 2) << "failures are not cached";
    EXPECT_EQ(cache.Acquire("Art/Throws"), nullptr);
    // The path failed twice but is logged once.
    EXPECT_EQ(log.Count(LogLevel::Error, "[TextureCache] No artwork for path: Art/Empty"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "[TextureCache] No artwork for path: Art/Throws (its generator failed: boom)"),
              1);
    EXPECT_EQ(cache.Stats().entries, 0u);

    cache.Register("Art/Square", [] { return std::make_shared<engine::Texture>(1, 1); });
    EXPECT_EQ(log.Count(LogLevel::Warning, "[TextureCache] Artwork registered again for path: Art/Square"),
              1);
}

TEST_F(TextureCacheTest, ConcurrentAcquiresDrawOnceAndShareTheTexture) {
    std::atomic<int> draws = 0;
    cache.Register("Art/Slow", [&] {
        ++draws;
        // The pause keeps the first draw running while the other threads arrive, so they have to
        // wait for it instead of drawing again.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::make_shared<engine::Texture>(16, 16);
    });
    constexpr int THREADS = 8;
    std::vector<TexturePtr> got(THREADS);
    std::vector<std::thread> workers;
    for (int i = 0; i < THREADS; ++i) {
        // Odd threads ask for the slow path and even ones for the letter. Each writes its own slot
        // of a vector sized beforehand, so the slots need no lock.
        workers.emplace_back([&, i] { got[i] = cache.Acquire(i % 2 ? "Art/Slow" : "Art/Letters/m"); });
    }
    for (auto& w : workers) w.join();
    EXPECT_EQ(draws.load(), 1);
    EXPECT_EQ(letterDraws, 1);
    for (int i = 0; i < THREADS; ++i) {
        ASSERT_TRUE(got[i]);
        EXPECT_EQ(got[i], got[i % 2]);
    }
    // Waiting for another thread's draw still counts as a hold: 8 threads over 2 paths make 4
    // holds each.
    EXPECT_EQ(cache.HoldCount("Art/Slow"), THREADS / 2);
    EXPECT_EQ(cache.HoldCount("Art/Letters/m"), THREADS / 2);
}
