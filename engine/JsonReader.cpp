#include "engine/JsonReader.h"

#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

namespace {

// Line and column of a byte offset.
void Locate(std::string_view text, std::size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// nlohmann's text is "[json.exception.parse_error.101] parse error at line 1, column 6: syntax
// error ... last read: '<token>'"; keep the reason, without the tag, the position (reported on its
// own) or more of the token than a reader needs.
std::string Reason(std::string what) {
    if (what.starts_with("[json.exception.")) {
        if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
    }
    if (what.starts_with("parse error")) {
        if (auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    }
    return JsonReader::Abbreviate(what, 160);
}

// The DOM builder with a depth limit, remembering where and why parsing stopped.
class LimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<json>;
    explicit LimitedBuilder(json& result) : Base(result, /*allow_exceptions=*/false) {}

    bool start_object(std::size_t len) { return Enter() && Base::start_object(len); }
    bool start_array(std::size_t len) { return Enter() && Base::start_array(len); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& ex) {
        if (!failed_) {
            failed_ = true;
            offset_ = position;
            reason_ = Reason(ex.what());
        }
        return Base::parse_error(position, "", ex);
    }

    bool tooDeep() const { return tooDeep_; }
    bool failed() const { return failed_; }
    std::size_t offset() const { return offset_; }
    const std::string& reason() const { return reason_; }

private:
    bool Enter() {
        if (++depth_ <= JsonReader::MAX_DEPTH) return true;
        tooDeep_ = true;
        return false;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
    bool failed_ = false;
    std::size_t offset_ = 0;
    std::string reason_;
};

// The byte where nesting first goes past MAX_DEPTH: counts brackets outside strings.
std::size_t DepthLimitOffset(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonReader::MAX_DEPTH) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

std::optional<json> JsonReader::Parse(std::string_view text, JsonParseError* error) {
    auto fail = [&](std::size_t offset, std::string message) -> std::optional<json> {
        if (error) {
            error->message = std::move(message);
            Locate(text, offset, error->line, error->column);
        }
        return std::nullopt;
    };
    if (text.size() > MAX_BYTES) {
        return fail(MAX_BYTES, "the document is larger than " + std::to_string(MAX_BYTES >> 20) + " MiB");
    }
    json root;
    LimitedBuilder builder(root);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const json::exception& e) {
        // The builder throws only for sizes beyond what a container can hold.
        return fail(0, Reason(e.what()));
    }
    if (builder.tooDeep()) {
        return fail(DepthLimitOffset(text),
                    "nested deeper than " + std::to_string(MAX_DEPTH) + " levels of arrays and objects");
    }
    if (!ok || builder.failed()) {
        // The lexer's position is one past the byte that broke the parse.
        const std::size_t at = builder.offset() > 0 ? builder.offset() - 1 : 0;
        return fail(at, builder.reason().empty() ? "syntax error" : builder.reason());
    }
    return root;
}

std::string JsonReader::Describe(const JsonParseError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
           error.message;
}

std::string JsonReader::Abbreviate(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // Never cut inside a UTF-8 sequence: back up over continuation bytes.
    std::size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace engine
