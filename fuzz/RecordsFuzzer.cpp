// Records read from downloaded JSON (the trailer description's reader): anything is records or
// an empty list with an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "minigames/common/JsonHelper.h"

namespace {
struct Entry {
    std::string name;
    std::string url;
    int length = 0;
    float rating = 0;
    bool enabled = false;
    std::vector<std::string> tags;
    std::vector<int> sizes;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entry, name, url, length, rating, enabled, tags, sizes)
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Helper = Marrowind::Extensions::JsonHelper;
    auto items = Helper::FromJson<Entry>(std::string_view(reinterpret_cast<const char*>(data), size));
    auto again = Helper::FromJson<Entry>(Helper::ToJson(items));
    if (again.size() != items.size()) __builtin_trap();
    return 0;
}
