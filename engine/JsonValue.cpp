#include "engine/JsonValue.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

namespace {
const json* J(const void* p) {
    return static_cast<const json*>(p);
}

// Line and column of a byte offset (nlohmann reports the offset of the byte it stopped at).
void Locate(std::string_view text, size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}
}  // namespace

JsonValue::JsonValue() = default;
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;

std::optional<JsonValue> JsonValue::Parse(std::string_view text, JsonParseError* error) {
    try {
        auto doc = std::make_shared<json>(json::parse(text.begin(), text.end()));
        const void* node = doc.get();
        return JsonValue(std::shared_ptr<const void>(doc), node);
    } catch (const json::parse_error& e) {
        if (error) {
            error->message = e.what();
            // The offset is one past the byte that broke the parse.
            Locate(text, e.byte > 0 ? e.byte - 1 : 0, error->line, error->column);
        }
        return std::nullopt;
    }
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
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number_float()) {
        double d = j.get<double>();
        return std::isfinite(d) ? static_cast<int>(d) : 0;
    }
    if (j.is_string()) {
        try {
            size_t used = 0;
            int v = std::stoi(j.get<std::string>(), &used);
            return used == j.get<std::string>().size() ? v : 0;
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

float JsonValue::AsFloat() const {
    if (!node_ || !J(node_)->is_number()) return 0.0f;
    return J(node_)->get<float>();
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
