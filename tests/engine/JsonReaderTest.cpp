/*
 * Checks which documents the JSON reader refuses, what position and reason it reports, and how
 * JsonValue narrows numbers that are too big for the type read. Each refused text goes through
 * JsonReader and then JsonValue, so both are held to the same limits. Documents right at the
 * limits must still parse, and error messages must stay short whatever the input holds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/JsonReader.h"
#include "engine/JsonValue.h"

using engine::JsonParseError;
using engine::JsonReader;
using engine::JsonValue;

namespace {

// Nested(2) gives "[[]]". The brackets balance, so depth is the only reason to refuse the text.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

struct Refused {
    const char* label;
    std::string text;
    int line, column;
    const char* reason;  // part of the message
};

TEST(JsonReaderTest, HostileDocumentsAreRefusedWithTheirPosition) {
    // Columns count from 1. An overflow is reported at the last character of the number: in the
    // first case "1e999" fills columns 7 to 11. Depth is reported at the bracket that goes too
    // far: each `{"k":` takes five characters, so brace 257 stands at 5 × 256 + 1 = 1281.
    const Refused cases[] = {
        {"overflow", "{\"n\": 1e999}", 1, 11, "number overflow parsing '1e999'"},
        {"negative overflow", "{\n  \"a\": [1,\n    -1e400]}", 3, 10, "number overflow"},
        {"nested 10000", Nested(10000), 1, JsonReader::MAX_DEPTH + 1, "nested deeper than 256"},
        {"nested 100000 objects",
         [] {
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "{\"k\":";
             return s;
         }(),
         1, 5 * JsonReader::MAX_DEPTH + 1, "nested deeper than 256"},
        {"too large", std::string(JsonReader::MAX_BYTES + 1, ' '), 1,
         static_cast<int>(JsonReader::MAX_BYTES) + 1, "larger than 4 MiB"},
        {"syntax", "{\"a\": tru}", 1, 10, "syntax error"},
        {"trailing", "{} x", 1, 4, "syntax error"},
    };
    for (const auto& c : cases) {
        JsonParseError error;
        EXPECT_FALSE(JsonReader::Parse(c.text, &error)) << c.label;
        EXPECT_EQ(error.line, c.line) << c.label;
        EXPECT_EQ(error.column, c.column) << c.label;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << c.label << ": " << error.message;
        // The JSON library starts its own messages with this tag, which must not reach the
        // reader's message.
        EXPECT_EQ(error.message.find("[json.exception"), std::string::npos) << c.label;
        // The same limits hold for the game's reader.
        EXPECT_FALSE(JsonValue::Parse(c.text)) << c.label;
    }
}

TEST(JsonReaderTest, DocumentsWithinTheLimitsParse) {
    auto deepest = JsonReader::Parse(Nested(JsonReader::MAX_DEPTH), nullptr);
    ASSERT_TRUE(deepest);
    // A copy walks the tree recursively: it must be safe at the deepest allowed level.
    nlohmann::json copy = *deepest;
    EXPECT_EQ(copy, *deepest);
    // Brackets inside strings are not nesting.
    EXPECT_TRUE(JsonReader::Parse("[\"" + std::string(1000, '[') + "\"]", nullptr));
    // The integer is 2^64 - 1, the largest that fits an unsigned 64-bit value, and 1.7e308 lies
    // just below the largest double, so neither is an overflow.
    auto big = JsonReader::Parse("{\"n\": 1.7e308, \"i\": 18446744073709551615, \"x\": 1e-400}", nullptr);
    ASSERT_TRUE(big);
    EXPECT_EQ((*big)["x"].get<double>(), 0.0);  // underflow is not an error
}

TEST(JsonReaderTest, AMessageNeverRepeatsAHugeToken) {
    JsonParseError error;
    // About a million digits stay below the 4 MiB limit, so it is the syntax that gets refused and
    // the message has to shorten the token.
    EXPECT_FALSE(JsonReader::Parse("[" + std::string(1 << 20, '7') + "x]", &error));
    EXPECT_LT(error.message.size(), 200u) << error.message;
    EXPECT_EQ(JsonReader::Abbreviate("abc", 3), "abc");
    EXPECT_EQ(JsonReader::Abbreviate("abcd", 3), "abc...");
    // The limit counts bytes. The accented letter takes two, so a cut after byte 2 would split it,
    // and the whole letter is dropped instead.
    EXPECT_EQ(JsonReader::Abbreviate("a\xC3\xA9", 2), "a...");  // never half a character
}

TEST(JsonValueTest, NumbersBeyondTheReadTypeAreClampedNotUndefined) {
    // Converting a double to an int that cannot hold it is undefined in C++, so the range has to
    // be checked first. The unsigned value 2^64 - 1 must give INT_MAX, not the -1 that a detour
    // through a signed type would make of it. Within range the fraction is cut off: 42.9 gives 42.
    auto doc = JsonValue::Parse(R"({"big": 1e300, "small": -1e300, "huge": 18446744073709551615,
                                    "low": -9223372036854775808, "ok": 42.9})");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["big"].AsInt(), INT_MAX);
    EXPECT_EQ((*doc)["small"].AsInt(), INT_MIN);
    EXPECT_EQ((*doc)["huge"].AsInt(), INT_MAX);
    EXPECT_EQ((*doc)["low"].AsInt(), INT_MIN);
    EXPECT_EQ((*doc)["ok"].AsInt(), 42);
    EXPECT_FLOAT_EQ((*doc)["big"].AsFloat(), std::numeric_limits<float>::max());
}

}  // namespace
