// The script parser: any text is a script or one message naming the line; what it accepts is
// within the run's limits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using headless::ScriptParser;
    std::string error;
    auto script =
        ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.zs", error);
    if (!script) {
        if (!error.starts_with("fuzz.zs:") || error.size() > 300) __builtin_trap();
        return 0;
    }
    for (const auto& c : script->commands) {
        if (!(c.seconds >= 0 && c.seconds <= ScriptParser::MAX_SECONDS)) __builtin_trap();
        for (float v : {c.from.x, c.from.y, c.to.x, c.to.y})
            if (!(v >= -ScriptParser::MAX_PIXEL && v <= ScriptParser::MAX_PIXEL)) __builtin_trap();
        if (c.line < 1) __builtin_trap();
    }
    return 0;
}
