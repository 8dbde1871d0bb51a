#pragma once
// JsonReader: the one place where outside JSON text becomes a tree. Every document the game
// reads (config.json, copy.json, the cue table and its letters file) goes through it, so the same
// limits hold everywhere:
// - a document larger than MAX_BYTES is refused before it is parsed;
// - arrays and objects nested deeper than MAX_DEPTH are refused while parsing (deeper trees
//   would overflow the stack of every recursive walk afterwards: copy, compare, dump, expand);
// - a number that does not fit a double (1e999, -1e400) is an error, not an exception.
// Nothing is thrown: a refused document gives nullopt and one JsonParseError with the 1-based
// line and column of the offending byte and a short reason (never the whole offending token).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct JsonParseError {
    std::string message;  // short reason, e.g. "number overflow parsing '1e999'"
    int line = 0;         // 1-based
    int column = 0;       // 1-based, in bytes
};

class JsonReader {
public:
    /// Bytes; the shipped documents are a few kilobytes.
    static constexpr std::size_t MAX_BYTES = 4u << 20;
    /// Levels of arrays and objects; the shipped documents use five.
    static constexpr int MAX_DEPTH = 256;

    /// Parses `text` under the limits above.
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonParseError* error);

    /// "line L, column C: message" for messages that already name the file.
    static std::string Describe(const JsonParseError& error);
    /// `text` cut to at most `max` bytes with "..." appended when cut (for quoting outside input).
    static std::string Abbreviate(std::string_view text, std::size_t max = 40);
};

}  // namespace engine
