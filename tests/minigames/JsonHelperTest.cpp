/*
 * Checks that a list survives the trip to JSON text and back, wrapped in an object with an "Items"
 * member. Writing is compared with exact text. Reading runs a table of good and bad inputs, with a
 * log recorder counting the errors each one causes.
 */
#include "minigames/common/JsonHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Recorders.h"

using JsonHelper = Marrowind::Extensions::JsonHelper;

namespace {

struct Trailer {
    std::string name;
    int length = 0;
    bool operator==(const Trailer&) const = default;
};
// The default-taking form lets an absent member keep the value of a fresh Trailer, so {"name":"a"}
// reads with length 0 instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Trailer, name, length)

}  // namespace

TEST(JsonHelper, WritesOneCompactLineWithTheItemsMember) {
    const std::vector<Trailer> trailers{{"stars", 12}, {"moon", 3}};
    const std::string text = JsonHelper::ToJson(trailers);
    // Members come out in alphabetical order, length before name, whatever order the struct
    // declares them in.
    EXPECT_EQ(text, R"({"Items":[{"length":12,"name":"stars"},{"length":3,"name":"moon"}]})");
    EXPECT_EQ(JsonHelper::FromJson<Trailer>(text), trailers);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Trailer>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");

    // Text that is not UTF-8 is written with replacement characters instead of failing.
    const std::string written = JsonHelper::ToJson(std::vector<std::string>{"ok\xff"});
    EXPECT_EQ(written, "{\"Items\":[\"ok\xEF\xBF\xBD\"]}");
}

TEST(JsonHelper, ReadsItemsAndFallsBackToNoneOnBadText) {
    testing_support::LogRecorder log;
    struct Case {
        const char* text;
        std::vector<Trailer> want;
        bool error;
    };
    // A null or absent "Items" counts as an empty list without an error, while a wrong type or
    // broken text gives an empty list and one error.
    const std::vector<Case> cases = {
        {R"({"Items":[{"name":"a","length":1}]})", {{"a", 1}}, false},
        {R"( {"Items": [ {"name":"a"}, {"length":4, "extra":true} ], "other": 1} )",
         {{"a", 0}, {"", 4}},
         false},
        {R"({"Items":[]})", {}, false},
        {R"({"Items":null})", {}, false},
        {R"({})", {}, false},
        {R"({"Items":[{"name":"a","length":"long"}]})", {}, true},
        {R"({"Items":{"name":"a"}})", {}, true},
        {R"([{"name":"a"}])", {}, true},
        {R"({"Items":[)", {}, true},
        {"", {}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonHelper::FromJson<Trailer>(c.text), c.want) << c.text;
        // TakeErrors also empties the recorder, so each case counts only its own errors.
        EXPECT_EQ(log.TakeErrors().size(), c.error ? 1u : 0u) << c.text;
    }
}
