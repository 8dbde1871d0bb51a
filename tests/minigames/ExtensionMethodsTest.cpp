/*
 * Checks the element walks, linear remapping and colour channel helpers of ExtensionMethods. The
 * walk tests feed in a generator that writes its reads into a probe, and the test bodies write
 * their own steps into the same list, so the interleaving of producer and consumer can be compared
 * in one go. A flag on the probe shows when the source walk was torn down. Because the generator
 * holds the probe by reference, a probe has to be declared before the walk that uses it.
 */
#include "minigames/common/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "minigames/common/Generator.h"
#include "support/Recorders.h"

using Marrowind::Generator;
template <typename T>
using Item = ExtensionMethods::Item<T>;

namespace {

// A source that reports every element it hands out, and when its walk is closed.
struct SourceProbe {
    std::vector<std::string> events;
    bool closed = false;
};

// Lives in the coroutine frame, so its destructor runs when the body finishes, and also when a
// started walk is dropped or unwound halfway.
struct CloseFlag {
    SourceProbe* probe;
    ~CloseFlag() { probe->closed = true; }
};

// The event is pushed just before the yield, so "read 1" means that the consumer asked for a
// second element, not that it has handled it.
Generator<int> Counted(SourceProbe& probe, int count) {
    CloseFlag flag{&probe};
    for (int i = 0; i < count; ++i) {
        probe.events.push_back("read " + std::to_string(i));
        co_yield i;
    }
}

}  // namespace

TEST(Enumerate, PairsElementsWithPositionAndMarksTheLast) {
    struct Case {
        std::vector<std::string> source;
        std::vector<Item<std::string>> want;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"x"}, {{0, "x", true}}},
        {{"first", "second", "third"}, {{0, "first", false}, {1, "second", false}, {2, "third", true}}},
    };
    for (const auto& c : cases) {
        std::vector<Item<std::string>> got;
        for (const auto& item : ExtensionMethods::Enumerate(c.source)) got.push_back(item);
        EXPECT_EQ(got, c.want) << c.source.size() << " elements";
        // Each call is a new walk from the beginning.
        std::vector<Item<std::string>> again;
        for (const auto& item : ExtensionMethods::Enumerate(c.source)) again.push_back(item);
        EXPECT_EQ(again, c.want);
    }
    // A temporary source lives as long as the walk.
    std::vector<int> values;
    for (const auto& item : ExtensionMethods::Enumerate(std::vector<int>{4, 5})) values.push_back(item.Value);
    EXPECT_EQ(values, (std::vector<int>{4, 5}));
}

TEST(Enumerate, IsLazyLooksOneAheadAndCannotBeRewound) {
    testing_support::LogRecorder log;
    SourceProbe probe;
    // The source generator is a temporary here, so the walk has to keep it alive until the loop
    // below runs.
    auto walk = ExtensionMethods::Enumerate(Counted(probe, 3));
    EXPECT_TRUE(probe.events.empty()) << "nothing is read before the walk starts";
    for (const auto& item : walk) {
        probe.events.push_back("got " + std::to_string(item.Index) + (item.IsLast ? " last" : ""));
    }
    // An element is handed out once it is known whether another follows: "got 0" has to wait for
    // "read 1". After "read 2" the source ends without a further read, which is how item 2 gets
    // its last mark.
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"read 0", "read 1", "got 0", "read 2", "got 1", "got 2 last"}));

    int more = 0;
    // Adding 1 to the index makes even an item at position 0 count, so a sum of 0 proves that the
    // second loop got nothing.
    for (const auto& item : walk) more += 1 + item.Index;
    EXPECT_EQ(more, 0);
    EXPECT_EQ(
        log.TakeErrors(),
        (std::vector<std::string>{"[Generator] A walk cannot be rewound; this one gives nothing more."}));
}

TEST(EachAndForEach, CallOncePerElementInOrderAndCloseTheWalkOnFailure) {
    const std::vector<std::string> letters{"a", "b", "c"};
    std::vector<std::string> calls;
    ExtensionMethods::Each(letters,
                           [&](const std::string& s, int i) { calls.push_back(s + std::to_string(i)); });
    ExtensionMethods::ForEach(letters, [&](const std::string& s) { calls.push_back(s); });
    ExtensionMethods::ForEach(letters,
                              [&](const std::string& s, int i) { calls.push_back(std::to_string(i) + s); });
    ExtensionMethods::Each(std::vector<std::string>{},
                           [&](const std::string&, int) { calls.push_back("none"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1", "c2", "a", "b", "c", "0a", "1b", "2c"}));

    SourceProbe probe;
    ExtensionMethods::ForEach(Counted(probe, 3),
                              [&](int v) { probe.events.push_back("call " + std::to_string(v)); });
    // Unlike Enumerate there is no look-ahead: element 0 is handled before element 1 is read.
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"read 0", "call 0", "read 1", "call 1", "read 2", "call 2"}));
    EXPECT_TRUE(probe.closed);

    // A failing action stops the walk; by the time the failure reaches the caller the source
    // walk is closed.
    SourceProbe failing;
    bool closedWhenCaught = false;
    try {
        ExtensionMethods::Each(Counted(failing, 5), [](int v, int) {
            // The value 1 is the second of five, so "read 2" and later reads must be absent from
            // the events.
            if (v == 1) throw std::runtime_error("action failed");
        });
    } catch (const std::runtime_error&) {
        // Copied inside the handler, because that is the moment the promise is about: unwinding
        // has to have destroyed the source before the caller sees the exception.
        closedWhenCaught = failing.closed;
    }
    EXPECT_TRUE(closedWhenCaught);
    EXPECT_EQ(failing.events, (std::vector<std::string>{"read 0", "read 1"}));
}

TEST(Remap, MapsLinearlyWithoutClamping) {
    struct Case {
        float value, inLow, inHigh, outLow, outHigh, want;
    };
    // Worked cases: 15 lies 1.5 times the way along 0 to 10, giving 100 + 1.5 * 100 = 250. Either
    // range may run backwards: 2.5 is a quarter of the way, and a quarter of the way from 1 down
    // to 0 is 0.75.
    const std::vector<Case> cases = {
        {5, 0, 10, 100, 200, 150}, {15, 0, 10, 100, 200, 250}, {-5, 0, 10, 100, 200, 50},
        {0, 0, 10, 100, 200, 100}, {10, 0, 10, 100, 200, 200}, {2.5f, 0, 10, 1, 0, 0.75f},
        {0.5f, 1, 0, 0, 10, 5},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.value, c.inLow, c.inHigh, c.outLow, c.outHigh), c.want)
            << "Remap(" << c.value << ", [" << c.inLow << ", " << c.inHigh << "] -> [" << c.outLow << ", "
            << c.outHigh << "])";
    }
    // An input range of zero width divides by zero. A value off that point gives an infinity, and
    // a value on it gives 0 / 0, which is NaN, so callers with a possibly empty range must check
    // it themselves.
    EXPECT_TRUE(std::isinf(ExtensionMethods::Remap(1, 2, 2, 0, 1)));
    EXPECT_TRUE(std::isnan(ExtensionMethods::Remap(2, 2, 2, 0, 1)));

    const engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ExtensionMethods::AdjustA(c, 0), (engine::Color{0.1f, 0.2f, 0.3f, 0}));
    EXPECT_EQ(ExtensionMethods::AdjustR(c, 1), (engine::Color{1, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ExtensionMethods::AdjustG(c, 1), (engine::Color{0.1f, 1, 0.3f, 0.4f}));
    EXPECT_EQ(ExtensionMethods::AdjustB(c, 1), (engine::Color{0.1f, 0.2f, 1, 0.4f}));
}
