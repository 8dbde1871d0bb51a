#include "art/Fonts.h"

#include <fontconfig/fontconfig.h>

#include "art/Font.h"

namespace art {

std::vector<FontRequirement> Fonts::Required() {
    return {{LETTER_FAMILY, "fonts-sil-andika"}, {EMOJI_FAMILY, "fonts-noto-color-emoji"}};
}

bool Fonts::IsInstalled(std::string_view family) {
    if (family.empty() || !FcInit()) return false;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // Listing (unlike matching) never substitutes a fallback face.
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    bool found = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<std::string> Fonts::MissingFontMessage() {
    return MissingFontMessage(Required());
}

std::optional<std::string> Fonts::MissingFontMessage(const std::vector<FontRequirement>& required) {
    std::vector<const FontRequirement*> missing;
    for (const auto& r : required) {
        if (!IsInstalled(r.family)) missing.push_back(&r);
    }
    if (missing.empty()) return std::nullopt;
    std::string names, packages;
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) names += (i + 1 == missing.size()) ? " and " : ", ";
        names += "\"" + missing[i]->family + "\" (Debian package " + missing[i]->package + ")";
        packages += " " + missing[i]->package;
    }
    bool one = missing.size() == 1;
    return std::string("Zorbly draws its letters and pictures with the font") + (one ? " " : "s ") + names +
           ", which " + (one ? "is" : "are") + " not installed. Install " + (one ? "it" : "them") +
           " with: sudo apt-get install" + packages;
}

}  // namespace art
