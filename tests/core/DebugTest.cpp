/*
 * Checks the text conversion, formatting, logging, assertion and development-view functions of
 * Debug. The text tests compare results with tables of cases, while the fixture tests register a
 * sink with the engine log, let the calls run, and compare the whole recorded list, so level, text
 * and order are checked together. Platform hooks, the console switch and the visibility flag
 * outlive a single test, so the fixture puts them back afterwards.
 */
#include "core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

using engine::LogLevel;

namespace {

// Records every line that reaches the platform log while the test runs.
class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests log warnings and errors on purpose; with the console off they do not clutter
        // the test output, and the sink still receives them.
        engine::Log::SetConsoleEnabled(false);
        sink = engine::Log::AddSink(
            [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    }
    void TearDown() override {
        // The sink's lambda captures this, so it has to go before the fixture is destroyed;
        // otherwise a later log line would write into a dead vector.
        engine::Log::RemoveSink(sink);
        engine::Log::SetConsoleEnabled(true);
        // The hooks go first: those set by a test capture locals of its body, which are gone by
        // now, and the visibility change on the next line would call one of them.
        Debug::SetPlatformHooks({});
        Debug::SetDeveloperConsoleVisible(false);
    }
    // Hands the recorded lines over and leaves an empty list, so a second call returns only what
    // was logged since the first.
    std::vector<std::pair<LogLevel, std::string>> Take() { return std::exchange(lines, {}); }

    int sink = 0;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// Pear's value differs from its position, so the expected "7" shows that the underlying value is
// written and not an index or a name.
enum class Fruit { Apple = 0, Pear = 7 };

// A plain struct with no engine base, passed by address as the owner of a log call; the expected
// lines show that it adds nothing to the text.
struct Dummy {
    int id = 3;
};

}  // namespace

TEST(DebugText, ConvertsEachKindOfValue) {
    // A null const char* and a bare nullptr have different types, so the table holds both; neither
    // may be read as a string.
    const char* none = nullptr;
    struct Case {
        std::string got, want;
    };
    // The rows pin the easily broken cases: 0.1f must not show the extra digits it gains when
    // widened to double, and an unsigned char is written as a number (65) while a char is written
    // as a character.
    const Case cases[] = {
        {Debug::ToText(1.5f), "1.5"},
        {Debug::ToText(0.1f), "0.1"},
        {Debug::ToText(2.0f), "2"},
        {Debug::ToText(-0.25), "-0.25"},
        {Debug::ToText(1e20f), "1e+20"},
        {Debug::ToText(42), "42"},
        {Debug::ToText(-7L), "-7"},
        {Debug::ToText(static_cast<unsigned char>(65)), "65"},
        {Debug::ToText('x'), "x"},
        {Debug::ToText(true), "true"},
        {Debug::ToText(false), "false"},
        {Debug::ToText("text"), "text"},
        {Debug::ToText(std::string("owned")), "owned"},
        {Debug::ToText(std::string_view("view")), "view"},
        {Debug::ToText(none), "null"},
        {Debug::ToText(nullptr), "null"},
        {Debug::ToText(Fruit::Pear), "7"},
        {Debug::ToText(engine::Vector3(1, 2.5f, 0)), "(1, 2.5, 0)"},
        {Debug::Cat("[Bubbles] ", 3, " of ", 15, " at ", 0.5f, '!'), "[Bubbles] 3 of 15 at 0.5!"},
        {Debug::Cat(), ""},
    };
    // EXPECT, unlike ASSERT, lets the loop go on after a mismatch, so one run reports every
    // failing row.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(DebugText, FormatFillsPlaceholdersAndKeepsBadOnesAsWritten) {
    struct Case {
        std::string got, want;
    };
    // An empty {} takes the argument after the one last used: in "{1} then {}" the 1 picks "b", so
    // {} picks index 2, "c". A doubled brace gives one literal brace, which is why {{0}} comes out
    // as {0}. A placeholder with a name, a negative index, no matching argument or no closing
    // brace is copied unchanged.
    const Case cases[] = {
        {Debug::Format("{0} and {1}", "a", 2), "a and 2"},
        {Debug::Format("{1}{0}{1}", "x", "y"), "yxy"},
        {Debug::Format("{}-{}", 1, 2.5f), "1-2.5"},
        {Debug::Format("{1} then {}", "a", "b", "c"), "b then c"},
        {Debug::Format("glimcolour_{0}", "m"), "glimcolour_m"},
        {Debug::Format("{{0}} is {0}", 9), "{0} is 9"},
        {Debug::Format("}} {{"), "} {"},
        {Debug::Format("missing {2}", 1), "missing {2}"},
        {Debug::Format("{}{}", 1), "1{}"},
        {Debug::Format("{name} {0}", 1), "{name} 1"},
        {Debug::Format("{-1}", 1), "{-1}"},
        {Debug::Format("open {0", 1), "open {0"},
        {Debug::Format("lone } and {", 1), "lone } and {"},
        {Debug::Format("", 1), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(DebugTest, InformationAndAssertionsAreLoggedInTheDevelopmentBuild) {
    // Fatal on purpose: the list below can only match when the development-only macros really log.
    ASSERT_TRUE(Debug::isDebugBuild());
    Dummy owner;
    DEBUG_LOG("plain");
    DEBUG_LOG(12.5f, &owner);
    DEBUG_LOG_INFO("info", nullptr);
    DEBUG_LOG_CAT("[Loader] slot ", 4, ' ', true);
    DEBUG_LOG_INFO_CAT("x=", 0.5f);
    DEBUG_LOG_FORMAT("{0} of {1}", 1, 4);
    // With a pointer in front, the format is the second argument, and the pointer does not count
    // as argument 0, so {0} becomes "q".
    DEBUG_LOG_FORMAT(&owner, "letter {0}", "q");
    DEBUG_ASSERT(true);
    DEBUG_ASSERT(true, "never shown");
    // A failed assertion logs an error and lets execution go on, or the two calls after this one
    // would leave no entries in the list.
    DEBUG_ASSERT(false);
    DEBUG_ASSERT(false, "[Body] no clip");
    DEBUG_ASSERT(false, "[Body] no clip {0}@{1}", "a", "idle");

    const std::vector<std::pair<LogLevel, std::string>> want = {
        {LogLevel::Info, "plain"},
        {LogLevel::Info, "12.5"},
        {LogLevel::Info, "info"},
        {LogLevel::Info, "[Loader] slot 4 true"},
        {LogLevel::Info, "x=0.5"},
        {LogLevel::Info, "1 of 4"},
        {LogLevel::Info, "letter q"},
        {LogLevel::Error, "Assertion failed"},
        {LogLevel::Error, "Assertion failed: [Body] no clip"},
        {LogLevel::Error, "Assertion failed: [Body] no clip a@idle"},
    };
    EXPECT_EQ(Take(), want);
}

TEST_F(DebugTest, ShippedFormOfTheMacrosEvaluatesNothing) {
    // The shipped build wraps each development-only call in DEBUG_DEV_ONLY_CALL_; used here
    // directly, it must neither evaluate the arguments nor log.
    int evaluated = 0;
    // Every evaluation raises the counter, so one evaluated argument in any of the four calls
    // would show in the final check.
    auto count = [&evaluated] { return ++evaluated; };
    DEBUG_DEV_ONLY_CALL_(::Debug::Log(count()));
    DEBUG_DEV_ONLY_CALL_(::Debug::LogCat("n=", count()));
    DEBUG_DEV_ONLY_CALL_(::Debug::LogFormat("{0}", count()));
    // Here the counter sits in the condition itself: a shipped assertion drops its condition too,
    // so code must not depend on side effects inside one.
    DEBUG_DEV_ONLY_CALL_(::Debug::Assert(count() == 0, "unreached"));
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DebugTest, WarningsErrorsAndExceptionsAlwaysGoOut) {
    Dummy owner;
    Debug::LogWarning("[SaveGameData] bad key", &owner);
    Debug::LogWarning(7);
    Debug::LogWarningCat("[Singleton] ", "Manager", " is gone");
    Debug::LogWarningFormat("[Device] {0} fps", 30);
    Debug::LogWarningFormat(&owner, "[Device] {0}", "sleep");
    Debug::LogError("[Bubbles] too few letters");
    Debug::LogErrorCat("count=", 14);
    Debug::LogErrorFormat("[Paint] {0}x{1}", 1024, 768);
    // A null owner is still taken as the owner and not as the format, so the text comes out
    // complete.
    Debug::LogErrorFormat(nullptr, "[Paint] {0}", "mask");
    Debug::LogException(std::runtime_error("disk gone"));
    Debug::LogException(std::make_exception_ptr(std::out_of_range("index 3")), &owner);
    Debug::LogException(std::make_exception_ptr(5));
    // Rethrowing an empty exception_ptr is undefined behaviour, so this case has to be told apart
    // before any rethrow. It gives the same text as the thrown int above, which has no what() to
    // read.
    Debug::LogException(std::exception_ptr{});

    const std::vector<std::pair<LogLevel, std::string>> want = {
        {LogLevel::Warning, "[SaveGameData] bad key"},
        {LogLevel::Warning, "7"},
        {LogLevel::Warning, "[Singleton] Manager is gone"},
        {LogLevel::Warning, "[Device] 30 fps"},
        {LogLevel::Warning, "[Device] sleep"},
        {LogLevel::Error, "[Bubbles] too few letters"},
        {LogLevel::Error, "count=14"},
        {LogLevel::Error, "[Paint] 1024x768"},
        {LogLevel::Error, "[Paint] mask"},
        {LogLevel::Error, "disk gone"},
        {LogLevel::Error, "index 3"},
        {LogLevel::Error, "Unknown exception"},
        {LogLevel::Error, "Unknown exception"},
    };
    EXPECT_EQ(Take(), want);
}

TEST_F(DebugTest, DevelopmentViewRequestsReachTheHooksOrDoNothing) {
    // Without hooks every request is a harmless no-op.
    Debug::DrawLine({0, 0, 0}, {1, 1, 1});
    Debug::DrawRay({0, 0, 0}, {1, 0, 0}, engine::Color::black(), 2.0f, false);
    Debug::Break();
    Debug::DebugBreak();
    Debug::ClearDeveloperConsole();

    std::vector<std::pair<engine::Vector3, engine::Vector3>> drawn;
    engine::Color lastColor;
    // The starting values differ from the 2.0 and false passed by the last draw, so a hook that
    // never ran cannot pass the checks.
    float lastDuration = -1;
    bool lastDepth = true;
    int breaks = 0, clears = 0;
    std::vector<bool> visibility;
    Debug::SetPlatformHooks({
        .drawLine =
            [&](engine::Vector3 s, engine::Vector3 e, engine::Color c, float d, bool depth) {
                drawn.emplace_back(s, e);
                lastColor = c;
                lastDuration = d;
                lastDepth = depth;
            },
        .breakIntoDebugger = [&] { ++breaks; },
        .clearDeveloperConsole = [&] { ++clears; },
        .developerConsoleVisibleChanged = [&](bool v) { visibility.push_back(v); },
    });
    Debug::DrawLine({1, 2, 3}, {4, 5, 6});
    // A ray reaches the drawLine hook as a line from start to start plus direction: {1, 2, 3} +
    // {0, -2, 0.5} gives the end {1, 0, 3.5}. Being the last draw, it also sets the colour,
    // duration and depth checked below.
    Debug::DrawRay({1, 2, 3}, {0, -2, 0.5f}, engine::Color::black(), 2.0f, false);
    Debug::Break();
    Debug::DebugBreak();
    Debug::ClearDeveloperConsole();
    Debug::SetDeveloperConsoleVisible(true);

    const std::vector<std::pair<engine::Vector3, engine::Vector3>> wantLines = {
        {{1, 2, 3}, {4, 5, 6}},
        {{1, 2, 3}, {1, 0, 3.5f}},
    };
    EXPECT_EQ(drawn, wantLines);
    EXPECT_EQ(lastColor, engine::Color::black());
    EXPECT_FLOAT_EQ(lastDuration, 2.0f);
    EXPECT_FALSE(lastDepth);
    // Break and DebugBreak share one hook, hence two calls.
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(visibility, std::vector<bool>{true});
    EXPECT_TRUE(Debug::developerConsoleVisible());
    // The list has been filling since the test began, so this also covers the requests made before
    // any hook was set.
    EXPECT_TRUE(Take().empty());
}
