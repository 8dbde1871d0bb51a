// The command line: what is accepted, and the one clear message for what is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Bad {
    std::vector<std::string> args;
    std::string message;  // all of the error
};

TEST(CommandLineTest, BadCommandLinesGetOneClearMessage) {
    // Shows that messages shorten what they quote to 40 characters: for the unknown option that is
    // two dashes and 38 letters, followed by "...".
    const std::string longWord(100000, 'x');
    // Rows sit just past a limit or far outside it. 8192x8192 respects the side limit but comes to
    // 67108864 pixels, and 18446744073709551616 is 2^64, one more than the largest seed.
    const Bad cases[] = {
        {{"--script", "s.zs"},
         "--script needs --headless (a script plays on virtual time, without a window)"},
        {{"--headless", "--script", "s.zs", "--screenshot", "a.png"},
         "--script and --screenshot do not go together: a script takes its own screenshots"},
        {{"--trace", "t.jsonl"}, "--trace needs --script"},
        {{"--screen", "16384x16384"},
         "--screen needs a size such as 1280x800, each side 64 to 8192 pixels and at most 33 million pixels, "
         "not "
         "'16384x16384'"},
        {{"--screen", "8192x8192"},
         "--screen needs a size such as 1280x800, each side 64 to 8192 pixels and at most 33 million pixels, "
         "not "
         "'8192x8192'"},
        {{"--window", "0x0"},
         "--window needs a size such as 1280x800, each side 64 to 8192 pixels and at most 33 million pixels, "
         "not "
         "'0x0'"},
        {{"--seed", "18446744073709551616"},
         "--seed is at most 18446744073709551615, not '18446744073709551616'"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--after", "inf"}, "--after needs seconds from 0 to 86400 (24 hours), not 'inf'"},
        {{"--after", "1e9"}, "--after needs seconds from 0 to 86400 (24 hours), not '1e9'"},
        {{"--after", "-1"}, "--after needs seconds from 0 to 86400 (24 hours), not '-1'"},
        {{"--after", "nan"}, "--after needs seconds from 0 to 86400 (24 hours), not 'nan'"},
        {{"--" + longWord}, "unknown option '--" + std::string(38, 'x') + "...'"},
        {{"--seed", longWord},
         "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(40, 'x') + "...'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The first argument identifies the failing row, and EXPECT rather than ASSERT lets the
        // remaining rows still run.
        EXPECT_FALSE(CommandLine::Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.message);
    }
}

TEST(CommandLineTest, TheLargestSizesAndTimesAreAccepted) {
    std::string error;
    // 7680 x 4320 is 33177600 pixels, so the limit that the messages word as 33 million must lie
    // slightly above 33000000. The seed is 2^64 - 1.
    auto c = CommandLine::Parse(
        {"--headless", "--script", "s.zs", "--screen", "7680x4320", "--seed", "18446744073709551615"}, error);
    // ASSERT leaves the test here, because the lines below dereference the result.
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->screen.width, 7680);
    EXPECT_EQ(c->seed, 18446744073709551615ULL);
    // 86400 is the upper bound itself, so this pins the range as inclusive.
    c = CommandLine::Parse({"--screenshot", "a.png", "--after", "86400"}, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->screenshotAfter, 86400);
}

}  // namespace
