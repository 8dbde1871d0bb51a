/*
 * Asks fontconfig which faces are installed and turns the gaps into one message for the user. Both
 * lookups list by family name, and a failed fontconfig start counts as not found. The glyph check
 * first decodes the text, then looks for a single face that covers it. Each lookup frees its
 * pattern, object set and font set before returning.
 */
#include "art/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <vector>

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

namespace {

/// The code points of UTF-8 text; nullopt when it is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. A stray continuation byte
        // matches none of the patterns and gets 0, which rejects the whole text.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) return std::nullopt;
        // The mask keeps the lead byte's payload bits. For the bytes E2 82 AC it is 0x0F, leaving
        // 2; the loop then appends six bits at a time, giving 0x82 and then 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

/// The zero-width joiner and the variation selectors steer how the glyphs around them look
/// rather than being drawn themselves.
bool IsModifier(char32_t cp) {
    return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
}

}  // namespace

bool Fonts::HasGlyphs(std::string_view family, std::string_view text) {
    const auto points = CodePoints(text);
    if (!points || points->empty() || family.empty() || !FcInit()) return false;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // A listed font carries only the properties asked for here, so FC_CHARSET must be named for
    // the loop below to find it.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    bool found = false;
    for (int f = 0; set && f < set->nfont && !found; ++f) {
        // The charset belongs to the font's pattern, so it isn't destroyed here and must not be
        // used once the set is gone.
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(set->fonts[f], FC_CHARSET, 0, &charset) != FcResultMatch) continue;
        // Starts as true for each face and drops to false on one missing character; coverage split
        // between two faces doesn't count.
        found = true;
        for (char32_t cp : *points)
            if (!IsModifier(cp) && !FcCharSetHasChar(charset, static_cast<FcChar32>(cp))) found = false;
    }
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<std::string> Fonts::MissingFontMessage() {
    return MissingFontMessage(Required());
}

std::optional<std::string> Fonts::MissingFontMessage(const std::vector<FontRequirement>& required) {
    // Points into `required`, which outlives this call even when it is the temporary from
    // Required().
    std::vector<const FontRequirement*> missing;
    for (const auto& r : required) {
        if (!IsInstalled(r.family)) missing.push_back(&r);
    }
    if (missing.empty()) return std::nullopt;
    std::string names, packages;
    for (size_t i = 0; i < missing.size(); ++i) {
        // Joins three names as A, B and C: the last one gets "and", the ones between get a comma.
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
