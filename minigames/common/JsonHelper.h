#pragma once
// JSON arrays of records, through a wrapper object: the text form is one JSON object whose only
// member "Items" holds the array, each element written as its record. Records map to JSON
// through nlohmann/json's to_json/from_json for T, member name for field name, e.g.
//     struct Trailer { std::string name; int length = 0; };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Trailer, name, length)
// (the _WITH_DEFAULT form lets members missing from the text keep their defaults).
//
// Include this header only where JSON is needed; it pulls in the JSON library.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Debug.h"
#include "engine/JsonReader.h"
#include "minigames/common/Extensions.h"

namespace Marrowind {

class Extensions::JsonHelper {
public:
    /// The object form of {"Items": [...]}.
    template <typename T>
    struct Wrapper {
        std::vector<T> Items;

        friend void to_json(nlohmann::json& json, const Wrapper& wrapper) {
            json = nlohmann::json::object();
            json["Items"] = wrapper.Items;
        }
        // An absent or null "Items" reads as an empty array.
        friend void from_json(const nlohmann::json& json, Wrapper& wrapper) {
            wrapper.Items.clear();
            if (!json.is_object()) {
                throw nlohmann::json::type_error::create(302, "the text is not a JSON object", &json);
            }
            auto items = json.find("Items");
            if (items != json.end() && !items->is_null()) items->get_to(wrapper.Items);
        }
    };

    /// The records of the text's "Items" array. Text that is not JSON (or beyond the document
    /// limits of engine::JsonReader), not an object, whose items do not read as T, or that holds
    /// a fractional number beyond ±2147483647 (reading it into a whole-number field would be
    /// undefined), is logged as an error and gives an empty array.
    template <typename T>
    static std::vector<T> FromJson(std::string_view text) {
        engine::JsonParseError error;
        std::optional<nlohmann::json> parsed = engine::JsonReader::Parse(text, &error);
        if (!parsed) {
            Debug::LogError("[JsonHelper] The text is not valid JSON (" +
                            engine::JsonReader::Describe(error) + "); no items read.");
            return {};
        }
        nlohmann::json& json = *parsed;
        if (HasNumberBeyondInt(json)) {
            Debug::LogError("[JsonHelper] The items could not be read: a number is beyond +-2147483647");
            return {};
        }
        try {
            return json.get<Wrapper<T>>().Items;
        } catch (const nlohmann::json::exception& e) {
            Debug::LogErrorCat("[JsonHelper] The items could not be read: ", e.what());
            return {};
        }
    }

    /// True when a fractional number anywhere in `root` lies outside the range of int.
    static bool HasNumberBeyondInt(const nlohmann::json& root) {
        std::vector<const nlohmann::json*> todo{&root};
        while (!todo.empty()) {
            const nlohmann::json* j = todo.back();
            todo.pop_back();
            if (j->is_number_float()) {
                const double v = j->get<double>();
                if (!(v >= -2147483648.0 && v <= 2147483647.0)) return true;
            }
            if (j->is_structured())
                for (const auto& child : *j) todo.push_back(&child);
        }
        return false;
    }

    /// {"Items":[...]} in compact form, on one line. Text that is not valid UTF-8 is written with
    /// replacement characters. A record that cannot be written is logged as an error and the
    /// result is {"Items":[]}.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array) {
        try {
            nlohmann::json json = Wrapper<T>{array};
            return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const nlohmann::json::exception& e) {
            Debug::LogErrorCat("[JsonHelper] The items could not be written: ", e.what());
            return R"({"Items":[]})";
        }
    }
};

}  // namespace Marrowind
