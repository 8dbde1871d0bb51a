/*
 * Derives a two-letter region by taking the first non-empty locale variable and cutting the
 * territory out of its name; that variable decides even when it yields no region.
 */
#include "engine/net/Locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::string Locale::Region() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return RegionOf(value);
    }
    return {};
}

std::string Locale::RegionOf(std::string_view localeName) {
    // With neither mark present the search gives npos and the whole name is kept, so "de_AT" and
    // "de_AT@euro" both give "at".
    const size_t cut = localeName.find_first_of(".@");
    std::string_view base = localeName.substr(0, cut);
    const size_t underscore = base.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string_view territory = base.substr(underscore + 1);
    if (territory.size() != 2) return {};
    std::string region;
    for (char c : territory) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        region.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return region;
}

}  // namespace engine
