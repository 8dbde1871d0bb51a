#pragma once
// Locale: the user's region, from the POSIX locale variables.
//
//   engine::Locale::Region()   // "gb" for LC_ALL / LC_MESSAGES / LANG = "en_GB.UTF-8"
//
// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides (as the C library
// picks the messages locale). Its territory — the two letters after "_", before any "." or "@" —
// is the region, in lower case. "C", "POSIX", a locale without a territory or one whose
// territory is not two letters gives "".
#include <string>
#include <string_view>

namespace engine {

class Locale {
public:
    static std::string Region();
    /// The region of one locale name ("en_GB.UTF-8" → "gb").
    static std::string RegionOf(std::string_view localeName);
};

}  // namespace engine
