#pragma once
// The fonts the artwork is drawn with are system fonts found through fontconfig. Without them
// letters and pictures would silently fall back to some other face, so start-up checks first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct FontRequirement {
    std::string family;   ///< fontconfig family name, e.g. "Andika"
    std::string package;  ///< the Debian package that installs it
};

class Fonts {
public:
    /// Andika (fonts-sil-andika) and Noto Color Emoji (fonts-noto-color-emoji).
    static std::vector<FontRequirement> Required();
    /// True when fontconfig lists a face of exactly this family (case-insensitive).
    static bool IsInstalled(std::string_view family);
    /// True when a face of exactly this family has a glyph for every character of the UTF-8
    /// `text` (joiners and variation selectors, which only steer other glyphs, aside), so the
    /// text is drawn in that face and not in a fallback. False for empty or invalid text.
    static bool HasGlyphs(std::string_view family, std::string_view text);
    /// One message naming every missing font and the command that installs it, or nullopt
    /// when all are there.
    static std::optional<std::string> MissingFontMessage();
    static std::optional<std::string> MissingFontMessage(const std::vector<FontRequirement>& required);
};

}  // namespace art
