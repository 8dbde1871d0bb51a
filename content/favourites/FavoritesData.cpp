/*
 * Turns the JSON document of items and letters into plain vectors, keeping the entries it can use
 * and describing the rest in problem lines. Load fetches and parses the text, passes the root to
 * Read and logs what Read reported; Shipped holds one loaded copy for the whole process. Read must
 * take the items before the letters, because each letter's lists are checked against the items
 * accepted so far. The lookups are linear searches returning pointers into those vectors.
 */
#include "content/favourites/FavoritesData.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/JsonValue.h"
#include "engine/Resources.h"

namespace {

/// The strings of an array member; a non-string entry is a problem and left out.
std::vector<std::string> Strings(const engine::JsonValue& array, const std::string& where,
                                 std::vector<std::string>& problems) {
    std::vector<std::string> out;
    // Null counts as an empty list and raises no problem, unlike a string or a number in the same
    // place, which is reported below.
    if (array.IsNull()) return out;
    if (!array.IsArray()) {
        problems.push_back(where + " must be an array of item types");
        return out;
    }
    for (size_t i = 0; i < array.Count(); ++i) {
        const engine::JsonValue entry = array[i];
        if (!entry.IsString()) {
            // The position is counted from zero, so the second entry of the array is reported as
            // entry 1.
            problems.push_back(where + ": entry " + std::to_string(i) + " is not a string");
            continue;
        }
        out.push_back(entry.AsString());
    }
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool FavoritesData::IsValidType(const std::string& type) {
    // The empty check is needed because all_of is true for an empty range. Comparing with 'a' and
    // 'z' directly keeps the result independent of the locale; "ball" passes, "Ball" and
    // "ice-cream" do not.
    return !type.empty() &&
           std::all_of(type.begin(), type.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool FavoritesData::Letter::SoundAtEnd(const std::string& type) const {
    return Contains(soundAtEnd, type);
}

FavoritesData FavoritesData::Read(const engine::JsonValue& root, std::vector<std::string>& problems) {
    FavoritesData data;
    if (!root.IsObject()) {
        problems.push_back("the document must be a JSON object with \"items\" and \"letters\"");
        return data;
    }
    // An unknown member is only reported; the known ones beside it are still read.
    for (const std::string& key : root.Keys())
        if (key != "items" && key != "letters") problems.push_back("unknown member \"" + key + "\"");

    const engine::JsonValue items = root["items"];
    if (!items.IsObject()) problems.push_back("\"items\" must be an object of item types");
    for (const std::string& type : items.Keys()) {
        const std::string where = "item \"" + type + "\"";
        const engine::JsonValue entry = items[type];
        if (!IsValidType(type)) {
            problems.push_back(where + ": a type is made of the letters a-z only");
            continue;
        }
        if (!entry.IsObject()) {
            problems.push_back(where + " must be an object");
            continue;
        }
        for (const std::string& key : entry.Keys())
            if (key != "emoji" && key != "drawing" && key != "word")
                problems.push_back(where + ": unknown member \"" + key + "\"");
        Item item{type, entry["emoji"].AsString(), entry["drawing"].AsString(), entry["word"].AsString()};
        // The two flags are equal when both texts are given or both are empty, so this one test
        // rejects both cases. With emoji "⚽" and no drawing it compares false with true, and the
        // item goes on.
        if (item.emoji.empty() == item.drawing.empty()) {
            problems.push_back(where + " needs exactly one of \"emoji\" and \"drawing\"");
            continue;
        }
        if (item.word.empty()) {
            problems.push_back(where + " needs a \"word\"");
            continue;
        }
        data.items.push_back(std::move(item));
    }

    const engine::JsonValue letters = root["letters"];
    if (!letters.IsObject()) problems.push_back("\"letters\" must be an object of letters");
    for (const std::string& key : letters.Keys()) {
        const std::string where = "letter \"" + key + "\"";
        const engine::JsonValue entry = letters[key];
        // The size is tested first, so key[0] is read only when there is exactly one byte. An
        // accented letter takes two bytes in UTF-8 and is turned away here too.
        if (key.size() != 1 || key[0] < 'a' || key[0] > 'z') {
            problems.push_back(where + ": not a letter a-z");
            continue;
        }
        if (!entry.IsObject()) {
            problems.push_back(where + " must be an object");
            continue;
        }
        for (const std::string& member : entry.Keys())
            if (member != "correct" && member != "wrong" && member != "soundAtEnd" && member != "note")
                problems.push_back(where + ": unknown member \"" + member + "\"");
        Letter letter{key, {}, {}, {}};
        // Types the items do not know are left out, so every type a letter keeps has a picture.
        auto known = [&](const std::string& list) {
            std::vector<std::string> out;
            for (std::string& type : Strings(entry[list], where + " \"" + list + "\"", problems)) {
                // An item rejected above is unknown here as well, so a single bad item can add a
                // further problem line for every letter list that names it.
                if (!data.FindItem(type))
                    problems.push_back(where + " \"" + list + "\": no item \"" + type + "\"");
                else
                    out.push_back(std::move(type));
            }
            return out;
        };
        letter.correct = known("correct");
        letter.wrong = known("wrong");
        // This has to follow the filling of letter.correct, since it checks against the filtered
        // list. A type dropped from "correct" as unknown is therefore reported a second time if
        // "soundAtEnd" names it.
        for (std::string& type : Strings(entry["soundAtEnd"], where + " \"soundAtEnd\"", problems)) {
            if (!Contains(letter.correct, type))
                problems.push_back(where + " \"soundAtEnd\": \"" + type +
                                   "\" is not one of its correct items");
            else
                letter.soundAtEnd.push_back(std::move(type));
        }
        for (const std::string& type : letter.correct)
            if (Contains(letter.wrong, type))
                problems.push_back(where + ": \"" + type + "\" is both correct and wrong");
        data.letters.push_back(std::move(letter));
    }
    return data;
}

std::optional<FavoritesData> FavoritesData::Load(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        Debug::LogError("[FavoritesData] Cannot read " + path + ": the favourites game has no items.");
        return std::nullopt;
    }
    engine::JsonParseError error;
    const std::optional<engine::JsonValue> root = engine::JsonValue::Parse(*text, &error);
    if (!root) {
        Debug::LogErrorCat("[FavoritesData] ", path, ":", error.line, ":", error.column, ": ", error.message);
        return std::nullopt;
    }
    // Problems in the content do not make the load fail: each is logged and the entries that
    // passed are returned. Only unreadable text or a parse error gives nullopt.
    std::vector<std::string> problems;
    FavoritesData data = Read(*root, problems);
    for (const std::string& problem : problems) Debug::LogError("[FavoritesData] " + path + ": " + problem);
    return data;
}

const FavoritesData& FavoritesData::Shipped() {
    // The static is initialised once, so a failed load leaves the empty data in place until the
    // process ends; there is no second attempt.
    static const FavoritesData shipped = Load().value_or(FavoritesData{});
    return shipped;
}

// Returns the first match, or nullptr when there is none. The pointer refers into `items`, so
// adding to or removing from that vector can invalidate it.
const FavoritesData::Item* FavoritesData::FindItem(const std::string& type) const {
    for (const Item& item : items)
        if (item.type == type) return &item;
    return nullptr;
}

const FavoritesData::Letter* FavoritesData::FindLetter(const std::string& letter) const {
    for (const Letter& entry : letters)
        if (entry.letter == letter) return &entry;
    return nullptr;
}
