#pragma once
// FavoritesData: the favourites game's data document, "Data/favourites.json": which things each
// letter likes, which it does not, and what every thing is called and looks like.
//
//   {
//     "items": {
//       "ball":  { "emoji": "⚽", "word": "ball" },       a Noto Color Emoji picture, or
//       "igloo": { "drawing": "igloo", "word": "igloo" }  one of the game's own drawings
//     },
//     "letters": {
//       "b": { "correct": ["ball", ...], "wrong": ["fish", ...] },
//       "x": { "correct": ["fox", ...], "soundAtEnd": ["fox", ...], "wrong": [...] }
//     }
//   }
//
// An item's type is its key: lower-case letters a–z only, so "fav-" + type names its template
// and the game reads the type back from that name. "word" is what the voice says. A correct item
// starts with the letter's sound; one listed in "soundAtEnd" ends with it instead (letters with
// few picturable words, such as x: fox, box). A letter may carry a "note" for maintainers.
//
// Reading never fails: every fault (an unknown type, a malformed entry, an unknown member) is
// one problem line naming the entry, and the entry or member at fault is left out.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class JsonValue;
}

class FavoritesData {
public:
    static inline const std::string PATH = "Data/favourites.json";

    struct Item {
        std::string type;
        /// One Noto Color Emoji glyph (UTF-8), or empty when the item is drawn.
        std::string emoji;
        /// The name of one of the game's own drawings, or empty.
        std::string drawing;
        /// What the voice calls it: "ball", "question mark".
        std::string word;
    };
    struct Letter {
        std::string letter;
        std::vector<std::string> correct;
        std::vector<std::string> wrong;
        /// The correct items whose sound is at their end.
        std::vector<std::string> soundAtEnd;

        bool SoundAtEnd(const std::string& type) const;
    };

    std::vector<Item> items;
    std::vector<Letter> letters;

    /// Reads a parsed document; each fault is appended to `problems`.
    static FavoritesData Read(const engine::JsonValue& root, std::vector<std::string>& problems);
    /// Reads the text resource at `path`; nullopt when it is missing or not JSON. Every problem
    /// is logged as an error.
    static std::optional<FavoritesData> Load(const std::string& path = PATH);
    /// The shipped document, read on first use (main thread); empty when it cannot be read.
    static const FavoritesData& Shipped();

    const Item* FindItem(const std::string& type) const;
    const Letter* FindLetter(const std::string& letter) const;
    /// Whether `type` can name an item: one or more of a–z.
    static bool IsValidType(const std::string& type);
};
