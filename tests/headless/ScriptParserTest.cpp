// The script language: every command's forms, names and numbers, comments, and the messages
// for bad lines.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/headless/ScriptParser.h"
#include "support/TempDir.h"

using engine::KeyCode;
using engine::Vector2;
using headless::Script;
using headless::ScriptCommand;
using headless::ScriptOp;
using headless::ScriptParser;

namespace {

// One line of script and the command it must become. Fields left out of the initializer keep their
// defaults, and those defaults are compared too.
struct GoodCase {
    const char* line;
    ScriptCommand expected;  // `line` is always 1
};

// Compares field by field, so a parser that also fills a field which does not belong to the
// command fails the row. A new field in ScriptCommand needs a line here, or the tables will not
// notice it.
void ExpectSame(const ScriptCommand& got, const ScriptCommand& want) {
    EXPECT_EQ(got.op, want.op);
    // The line number is compared with 1 and not with the expected command, because the rows leave
    // that field unset.
    EXPECT_EQ(got.line, 1);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.toName, want.toName);
    EXPECT_EQ(got.from, want.from);
    EXPECT_EQ(got.to, want.to);
    // This comparison tolerates a difference in the last few bits, so a parsed "2e-1" need not be
    // bit for bit the literal 0.2.
    EXPECT_DOUBLE_EQ(got.seconds, want.seconds);
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.file, want.file);
    EXPECT_EQ(got.optional, want.optional);
    EXPECT_EQ(got.path, want.path);
}

class ScriptParserGoodTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ScriptParserGoodTest, ParsesTheCommand) {
    const GoodCase& c = GetParam();
    std::string error;
    auto script = ScriptParser::Parse(c.line, "t.zs", error);
    // The ASSERT leaves the test here when parsing failed, before the empty result would be
    // dereferenced, and prints the parser's own message.
    ASSERT_TRUE(script) << error;
    // The size is asserted before the element is read, and it also shows that one line yields one
    // command.
    ASSERT_EQ(script->commands.size(), 1u);
    ExpectSame(script->commands[0], c.expected);
}

// Command words, "try" and key names ignore case, while the text field keeps the line as typed,
// without outer blanks or comment. A # inside a word belongs to the word. An unquoted number
// selects the pixel form, so "tap 100 200.5" is TapAt, and quotes turn digits back into a name.
// After drag, an odd count of numbers ends in the duration: six numbers are three points lasting
// the default 0.3 seconds, five are two points and the seconds.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptParserGoodTest,
    ::testing::Values(
        GoodCase{"wait 1.5", {.op = ScriptOp::Wait, .text = "wait 1.5", .seconds = 1.5}},
        GoodCase{"wait 0", {.op = ScriptOp::Wait, .text = "wait 0"}},
        GoodCase{"wait 2e-1", {.op = ScriptOp::Wait, .text = "wait 2e-1", .seconds = 0.2}},
        GoodCase{"tap Play", {.op = ScriptOp::Tap, .text = "tap Play", .name = "Play"}},
        GoodCase{"TAP Play", {.op = ScriptOp::Tap, .text = "TAP Play", .name = "Play"}},
        GoodCase{"tap Letter_*", {.op = ScriptOp::Tap, .text = "tap Letter_*", .name = "Letter_*"}},
        GoodCase{"tap Letter#1", {.op = ScriptOp::Tap, .text = "tap Letter#1", .name = "Letter#1"}},
        GoodCase{"tap \"Play Button\"",
                 {.op = ScriptOp::Tap, .text = "tap \"Play Button\"", .name = "Play Button"}},
        GoodCase{R"(tap "say \"hi\" \\ o")",
                 {.op = ScriptOp::Tap, .text = R"(tap "say \"hi\" \\ o")", .name = R"(say "hi" \ o)"}},
        GoodCase{"tap \"42\"", {.op = ScriptOp::Tap, .text = "tap \"42\"", .name = "42"}},
        GoodCase{"  tap\tPlay   # the big button",
                 {.op = ScriptOp::Tap, .text = "tap\tPlay", .name = "Play"}},
        GoodCase{"tap 100 200.5", {.op = ScriptOp::TapAt, .text = "tap 100 200.5", .from = {100, 200.5f}}},
        GoodCase{"tap -5 +7", {.op = ScriptOp::TapAt, .text = "tap -5 +7", .from = {-5, 7}}},
        GoodCase{
            "tapeach Bubble* 0.25",
            {.op = ScriptOp::TapEach, .text = "tapeach Bubble* 0.25", .name = "Bubble*", .seconds = 0.25}},
        GoodCase{"press Ball", {.op = ScriptOp::Press, .text = "press Ball", .name = "Ball"}},
        GoodCase{"release Basket", {.op = ScriptOp::Release, .text = "release Basket", .name = "Basket"}},
        GoodCase{"hold Star 2", {.op = ScriptOp::Hold, .text = "hold Star 2", .name = "Star", .seconds = 2}},
        GoodCase{"drag Ball Basket",
                 {.op = ScriptOp::Drag,
                  .text = "drag Ball Basket",
                  .name = "Ball",
                  .toName = "Basket",
                  .seconds = 0.3}},
        GoodCase{"drag \"Big Ball\" Basket 1",
                 {.op = ScriptOp::Drag,
                  .text = "drag \"Big Ball\" Basket 1",
                  .name = "Big Ball",
                  .toName = "Basket",
                  .seconds = 1}},
        GoodCase{"drag 10 20 300 400 10 400",
                 {.op = ScriptOp::DragPath,
                  .text = "drag 10 20 300 400 10 400",
                  .path = {{10, 20}, {300, 400}, {10, 400}},
                  .seconds = 0.3}},
        GoodCase{"drag 10 20 300 400 2",
                 {.op = ScriptOp::DragPath,
                  .text = "drag 10 20 300 400 2",
                  .path = {{10, 20}, {300, 400}},
                  .seconds = 2}},
        GoodCase{"drag \"10\" Basket",
                 {.op = ScriptOp::Drag,
                  .text = "drag \"10\" Basket",
                  .name = "10",
                  .toName = "Basket",
                  .seconds = 0.3}},
        GoodCase{"swipe 10 20 300 400",
                 {.op = ScriptOp::Swipe,
                  .text = "swipe 10 20 300 400",
                  .from = {10, 20},
                  .to = {300, 400},
                  .seconds = 0.3}},
        GoodCase{"swipe 10 20 300 400 0.5",
                 {.op = ScriptOp::Swipe,
                  .text = "swipe 10 20 300 400 0.5",
                  .from = {10, 20},
                  .to = {300, 400},
                  .seconds = 0.5}},
        GoodCase{"shake 1.5", {.op = ScriptOp::Shake, .text = "shake 1.5", .seconds = 1.5}},
        GoodCase{"key escape", {.op = ScriptOp::Key, .text = "key escape", .key = KeyCode::Escape}},
        GoodCase{"key Escape", {.op = ScriptOp::Key, .text = "key Escape", .key = KeyCode::Escape}},
        GoodCase{"key left", {.op = ScriptOp::Key, .text = "key left", .key = KeyCode::LeftArrow}},
        GoodCase{"screenshot shots/home.png",
                 {.op = ScriptOp::Screenshot, .text = "screenshot shots/home.png", .file = "shots/home.png"}},
        GoodCase{"screenshot \"my shot.PNG\"",
                 {.op = ScriptOp::Screenshot, .text = "screenshot \"my shot.PNG\"", .file = "my shot.PNG"}},
        GoodCase{"try tap HomeButton",
                 {.op = ScriptOp::Tap, .text = "try tap HomeButton", .name = "HomeButton", .optional = true}},
        GoodCase{"TRY hold Parents 3",
                 {.op = ScriptOp::Hold,
                  .text = "TRY hold Parents 3",
                  .name = "Parents",
                  .seconds = 3,
                  .optional = true}},
        GoodCase{"wait 86400", {.op = ScriptOp::Wait, .text = "wait 86400", .seconds = 86400}},
        GoodCase{"quit", {.op = ScriptOp::Quit, .text = "quit"}}));

// One faulty line with the message it must produce. The message is written without the file and
// line prefix, which the test adds.
struct BadCase {
    const char* line;
    const char* message;
};

// Runs the table of refused lines. Rows are independent, so each states the first problem found in
// its own line.
class ScriptParserBadTest : public ::testing::TestWithParam<BadCase> {};

// The whole error string is compared, so the wording and the quoted word are part of what a change
// to the parser has to keep.
TEST_P(ScriptParserBadTest, NamesTheLineAndTheProblem) {
    const BadCase& c = GetParam();
    std::string error;
    // A failed parse gives no script at all, and the error is its only result.
    EXPECT_FALSE(ScriptParser::Parse(c.line, "t.zs", error));
    EXPECT_EQ(error, std::string("t.zs:1: ") + c.message);
}

// The first argument settles the form before the rest is judged: "drag 1 2 3 four" complains of a
// bad number, while "drag Ball" gets the usage of the named form. A quoted number is not a number,
// and neither are "nan", "inf" or "1s". Limits include their end: the other table accepts 86400
// seconds and this one refuses 86400.5. The value -1e39 does not fit a float, yet it still ends in
// the pixel message with the word as typed. A lone "try" counts as an unknown command.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserBadTest,
    ::testing::Values(
        BadCase{"tapp Play", "unknown command 'tapp'"}, BadCase{"wait", "usage: wait SECONDS"},
        BadCase{"wait 1 2", "usage: wait SECONDS"}, BadCase{"wait soon", "bad number 'soon'"},
        BadCase{"wait 1s", "bad number '1s'"}, BadCase{"wait nan", "bad number 'nan'"},
        BadCase{"wait inf", "bad number 'inf'"}, BadCase{"wait \"1\"", "bad number '1'"},
        BadCase{"wait -1", "seconds must not be negative: '-1'"}, BadCase{"tap", "usage: tap NAME | tap X Y"},
        BadCase{"shake", "usage: shake SECONDS"}, BadCase{"shake -2", "seconds must not be negative: '-2'"},
        BadCase{"tap 1 2 3", "usage: tap NAME | tap X Y"}, BadCase{"tap 10 y", "bad number 'y'"},
        BadCase{"tap \"Play", "unterminated quote"},
        BadCase{"tap \"Play\"er", "a quoted name must be followed by a blank"},
        BadCase{"tap \"\"", "an empty name matches nothing"},
        BadCase{"tapeach Bubble*", "usage: tapeach NAME GAP"}, BadCase{"tapeach Bubble* x", "bad number 'x'"},
        BadCase{"tapeach Bubble* -0.5", "seconds must not be negative: '-0.5'"},
        BadCase{"press", "usage: press NAME"}, BadCase{"release A B", "usage: release NAME"},
        BadCase{"hold Star", "usage: hold NAME SECONDS"},
        BadCase{"drag Ball", "usage: drag NAME TONAME [SECONDS]"},
        BadCase{"drag Ball Basket fast", "bad number 'fast'"},
        BadCase{"drag 1 2 3", "usage: drag X1 Y1 X2 Y2 ... [SECONDS]"},
        BadCase{"drag 1 2 3 four", "bad number 'four'"},
        BadCase{"drag 1 2 3 4 -1", "seconds must not be negative: '-1'"},
        BadCase{"drag 1 2 3 200000", "a pixel is within 100000 of the origin, not '200000'"},
        BadCase{"swipe 1 2 3", "usage: swipe X1 Y1 X2 Y2 [SECONDS]"},
        BadCase{"swipe 1 2 3 four", "bad number 'four'"}, BadCase{"key f1", "unknown key 'f1'"},
        BadCase{"key", "usage: key KEY"},
        BadCase{"screenshot shot.jpg", "a screenshot is a .png file, not 'shot.jpg'"},
        BadCase{"screenshot", "usage: screenshot FILE.png"}, BadCase{"quit now", "usage: quit"},
        BadCase{"try", "unknown command 'try'"},
        BadCase{"try quit", "'try' goes before a command that can fail"},
        BadCase{"try tap", "usage: tap NAME | tap X Y"},
        // Virtual time beyond a day, and pixels no screen has, are mistakes.
        BadCase{"wait 1e9", "at most 86400 seconds (24 hours of virtual time), not '1e9'"},
        BadCase{"wait 86400.5", "at most 86400 seconds (24 hours of virtual time), not '86400.5'"},
        BadCase{"hold Star 2419200", "at most 86400 seconds (24 hours of virtual time), not '2419200'"},
        BadCase{"tapeach B* 1e6", "at most 86400 seconds (24 hours of virtual time), not '1e6'"},
        BadCase{"drag A B 1e300", "at most 86400 seconds (24 hours of virtual time), not '1e300'"},
        BadCase{"swipe 1 2 3 4 99999", "at most 86400 seconds (24 hours of virtual time), not '99999'"},
        BadCase{"tap 1e300 5", "a pixel is within 100000 of the origin, not '1e300'"},
        BadCase{"swipe 0 0 0 -1e39", "a pixel is within 100000 of the origin, not '-1e39'"}));

TEST(ScriptParserTest, SkipsBlanksAndCommentsAndCountsEveryLine) {
    const char* text =
        "# a session\r\n"
        "\r\n"
        "wait 1   # settle\r\n"
        "   \t\n"
        "  # indented comment\n"
        "tap \"# not a comment\"\n"
        "quit";  // no final newline
    std::string error;
    auto script = ScriptParser::Parse(text, "session.zs", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->fileName, "session.zs");
    // Asserted and not just expected, because the lines below index the three commands.
    ASSERT_EQ(script->commands.size(), 3u);
    EXPECT_EQ(script->commands[0].line, 3);
    // The comment, the blanks before it and the carriage return are all gone from the stored text.
    EXPECT_EQ(script->commands[0].text, "wait 1");
    EXPECT_EQ(script->commands[1].line, 6);
    // Inside quotes the # is part of the name and starts no comment.
    EXPECT_EQ(script->commands[1].name, "# not a comment");
    // The last line has no line end and must still be parsed and counted.
    EXPECT_EQ(script->commands[2].line, 7);
    EXPECT_EQ(script->commands[2].op, ScriptOp::Quit);

    // An empty text is a valid script and not an error, so the result has to hold a value even
    // without a command.
    ASSERT_TRUE(ScriptParser::Parse("", "empty.zs", error));
    // The three leading bytes are the UTF-8 byte order mark, which must not become part of the
    // first word. In the literal, the hex escape ends at the w since that is no hex digit. A
    // command starting with a letter from a to f would be swallowed by the escape.
    EXPECT_TRUE(ScriptParser::Parse("\xEF\xBB\xBFwait 1\n", "bom.zs", error)) << error;
}

TEST(ScriptParserTest, StopsAtTheFirstBadLineWithItsNumber) {
    std::string error;
    EXPECT_FALSE(
        ScriptParser::Parse("wait 1\n# fine\n\ntap Play\n\nwait 2\ntapp Play\nfoo\n", "play.zs", error));
    EXPECT_EQ(error, "play.zs:7: unknown command 'tapp'");
}

// The word is 10 × 1024 × 1024 nines and an x. The message quotes its first 40 characters and
// three dots, so a huge word cannot make a huge message. The text goes straight to Parse, as Load
// would refuse a file of that size.
TEST(ScriptParserTest, AMessageQuotesAtMostTheStartOfAHugeWord) {
    std::string error;
    EXPECT_FALSE(ScriptParser::Parse("wait " + std::string(10 << 20, '9') + "x", "big.zs", error));
    EXPECT_EQ(error, "big.zs:1: bad number '" + std::string(40, '9') + "...'");
}

// Load has to turn down what is not a script of reasonable size before parsing it, each with a
// message that names the full path.
TEST(ScriptParserTest, LoadRefusesFoldersDevicesAndHugeFiles) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_FALSE(ScriptParser::Load(dir.path(), error));
    EXPECT_EQ(error, "the script " + dir.path().string() + " is a folder, not a file");
    // This device delivers zero bytes without end, so Load has to stop reading at its limit and
    // cannot wait for the end of the file. The test needs a system that has /dev/zero.
    EXPECT_FALSE(ScriptParser::Load("/dev/zero", error));
    EXPECT_EQ(error, "the script /dev/zero is larger than 1 MiB");
    const auto big = dir.path() / "big.zs";
    // One byte over the limit is refused. The stream is a temporary that closes at the end of the
    // statement, so the bytes are in the file before Load opens it.
    std::ofstream(big) << std::string(ScriptParser::MAX_BYTES + 1, '\n');
    EXPECT_FALSE(ScriptParser::Load(big, error));
    // Opening the stream again truncates the file, which now has exactly the largest size allowed.
    // It holds nothing but line ends, so it loads as a script without commands.
    std::ofstream(big) << std::string(ScriptParser::MAX_BYTES, '\n');
    EXPECT_TRUE(ScriptParser::Load(big, error)) << error;
}

// Problems inside a script are reported under the bare file name, while a script that cannot be
// read is reported with its full path, which helps to find out where it was looked for.
TEST(ScriptParserTest, LoadNamesTheScriptByItsFileName) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "scripts" / "first.zs";
    // An output stream creates the file but not its folder, so the folder has to exist first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "wait 1\nwait x\n";

    std::string error;
    EXPECT_FALSE(ScriptParser::Load(path, error));
    // The folder "scripts" does not appear in the message, and the good first line counts toward
    // the number.
    EXPECT_EQ(error, "first.zs:2: bad number 'x'");

    EXPECT_FALSE(ScriptParser::Load(dir.path() / "missing.zs", error));
    // The message from the previous failure has been replaced, not extended.
    EXPECT_EQ(error, "cannot read the script " + (dir.path() / "missing.zs").string());
}

}  // namespace
