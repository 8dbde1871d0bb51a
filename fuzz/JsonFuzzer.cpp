// The document parser under its limits: never a crash, a hang or a blow-up, whatever the bytes;
// what it accepts can be walked, copied and written out again.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/JsonReader.h"
#include "engine/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::JsonParseError error;
    auto doc = engine::JsonReader::Parse(text, &error);
    if (!doc) {
        if (error.line < 1 || error.column < 1 || error.message.empty() || error.message.size() > 400)
            __builtin_trap();
        return 0;
    }
    nlohmann::json copy = *doc;  // recursive: safe only under the depth limit
    const std::string out = copy.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!engine::JsonReader::Parse(out, nullptr)) __builtin_trap();  // what is written reads back
    auto value = engine::JsonValue::Parse(text);
    if (!value) __builtin_trap();
    for (const auto& key : value->Keys()) {
        (void)(*value)[key].AsInt();
        (void)(*value)[key].AsFloat();
        (void)(*value)[key].AsString();
    }
    for (size_t i = 0; i < value->Count() && i < 64; ++i) {
        (void)(*value)[i].AsInt();
        (void)(*value)[i].AsBool();
    }
    return 0;
}
