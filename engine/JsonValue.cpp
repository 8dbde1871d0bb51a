/*
 * Answers reads on a parsed nlohmann::json tree through values that pair a shared pointer to the
 * whole document with an untyped pointer to one node. Parse makes the root value, and both index
 * operators pass on the same shared pointer with the address of a child, so no subtree is copied.
 * An empty value has a null node, which is ruled out before J casts the pointer back.
 */
#include "engine/JsonValue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

namespace {
const json* J(const void* p) {
    return static_cast<const json*>(p);
}
}  // namespace

JsonValue::JsonValue() = default;
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;

std::optional<JsonValue> JsonValue::Parse(std::string_view text, JsonParseError* error) {
    auto parsed = JsonReader::Parse(text, error);
    if (!parsed) return std::nullopt;
    auto doc = std::make_shared<json>(std::move(*parsed));
    const void* node = doc.get();
    // The shared pointer keeps the deleter for json even when typed as const void, so the last
    // value to go frees the tree properly.
    return JsonValue(std::shared_ptr<const void>(doc), node);
}

bool JsonValue::IsNull() const {
    return !node_ || J(node_)->is_null();
}
bool JsonValue::IsObject() const {
    return node_ && J(node_)->is_object();
}
bool JsonValue::IsArray() const {
    return node_ && J(node_)->is_array();
}
bool JsonValue::IsString() const {
    return node_ && J(node_)->is_string();
}
bool JsonValue::IsNumber() const {
    return node_ && J(node_)->is_number();
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    auto it = J(node_)->find(std::string(key));
    if (it == J(node_)->end()) return {};
    return JsonValue(doc_, &*it);
}

JsonValue JsonValue::operator[](size_t index) const {
    if (!IsArray() || index >= J(node_)->size()) return {};
    // The library's const operator[] does not check the index, so the size test has to come first.
    return JsonValue(doc_, &(*J(node_))[index]);
}

bool JsonValue::Has(std::string_view key) const {
    return IsObject() && J(node_)->contains(std::string(key));
}

size_t JsonValue::Count() const {
    if (IsArray() || IsObject()) return J(node_)->size();
    return 0;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> out;
    if (!IsObject()) return out;
    for (auto it = J(node_)->begin(); it != J(node_)->end(); ++it) out.push_back(it.key());
    return out;
}

std::string JsonValue::AsString() const {
    if (!node_) return "";
    const json& j = *J(node_);
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number() || j.is_boolean()) return j.dump();
    return "";
}

int JsonValue::AsInt() const {
    if (!node_) return 0;
    const json& j = *J(node_);
    // Values beyond an int are clamped: a cast of an out-of-range number is undefined.
    if (j.is_number_unsigned()) return static_cast<int>(std::min<uint64_t>(j.get<uint64_t>(), INT_MAX));
    // Unsigned numbers also pass is_number_integer, so they have to be handled first: read as
    // int64_t, 2^63 would turn negative and clamp to INT_MIN.
    if (j.is_number_integer())
        return static_cast<int>(std::clamp<int64_t>(j.get<int64_t>(), INT_MIN, INT_MAX));
    if (j.is_number_float()) {
        double d = j.get<double>();
        // NaN would pass through clamp unchanged and make the cast undefined; infinities give 0
        // too, not a limit.
        if (!std::isfinite(d)) return 0;
        return static_cast<int>(std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    if (j.is_string()) {
        try {
            size_t used = 0;
            int v = std::stoi(j.get<std::string>(), &used);
            // stoi stops at the first character it cannot use: "12px" uses 2 of 4 characters and
            // gives 0. Text without digits or beyond int throws, which gives 0 as well.
            return used == j.get<std::string>().size() ? v : 0;
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

float JsonValue::AsFloat() const {
    if (!node_ || !J(node_)->is_number()) return 0.0f;
    const double d = J(node_)->get<double>();
    // Narrowing a double beyond float's range is undefined, so 1e300 becomes the largest float.
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(d, -limit, limit));
}

bool JsonValue::AsBool() const {
    if (!node_) return false;
    const json& j = *J(node_);
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    return false;
}

std::string JsonValue::Dump() const {
    return node_ ? J(node_)->dump() : "";
}

}  // namespace engine
