#pragma once
// JsonValue: a read-only view into a parsed JSON document, for the game's readers.
//
// Reading never fails: a missing member, an index out of range or a value of another type reads
// as an empty value (IsNull), and AsString/AsInt/Count of an empty value give "", 0 and 0. The
// document stays alive as long as any value taken from it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonReader.h"

namespace engine {

class JsonValue {
public:
    JsonValue();
    ~JsonValue();
    JsonValue(const JsonValue&);
    JsonValue& operator=(const JsonValue&);

    /// Parses `text` under JsonReader's limits; on failure returns nullopt and fills `error` with
    /// the position and the reason.
    static std::optional<JsonValue> Parse(std::string_view text, JsonParseError* error = nullptr);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;

    /// Object member by key; empty when absent or when this is not an object.
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](size_t index) const;
    JsonValue operator[](int index) const {
        return index < 0 ? JsonValue() : (*this)[static_cast<size_t>(index)];
    }
    bool Has(std::string_view key) const;
    /// Items of an array, members of an object, else 0.
    size_t Count() const;
    /// Member names of an object, sorted (the parser keeps members sorted by key).
    std::vector<std::string> Keys() const;

    /// The string itself; a number or bool in its text form; "" for anything else.
    std::string AsString() const;
    /// An integer (a float is truncated toward zero); a string holding an integer is read too; else 0.
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    /// Compact text of this value ("" for an empty value).
    std::string Dump() const;

private:
    std::shared_ptr<const void> doc_;  // keeps the document alive
    const void* node_ = nullptr;       // points into doc_
    JsonValue(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
};

}  // namespace engine
