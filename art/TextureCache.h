#pragma once
// Artwork by resource path ("Art/Buttons/play"): textures are drawn on demand by registered
// generators, kept while anyone holds them, and freed when asked.
//
// Contract:
//  - Acquire(path) draws the texture the first time (exactly once, even when several threads
//    ask at the same moment) and counts one hold; every Acquire is matched by a Release.
//  - UnloadUnused() frees the entries that have no holds left and whose texture nobody still
//    keeps a pointer to; an entry is drawn again on its next Acquire.
//  - Exact paths win over patterns. A pattern's "{name}" placeholder stands for one whole path
//    segment ("Art/Letters/{letter}" matches "Art/Letters/b" with letter = "b"); when several
//    patterns match, the one with the most literal segments wins, then the earliest.
//  - All methods are thread-safe. Generators run outside the lock, so they may take their time
//    (and may themselves Acquire other paths, but never their own: that would wait forever).
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace art {

/// The placeholder values a pattern matched, by name.
using PathArgs = std::map<std::string, std::string, std::less<>>;

struct TextureCacheStats {
    size_t entries = 0;  ///< textures currently kept
    size_t held = 0;     ///< of those, how many have at least one hold
    size_t bytes = 0;    ///< pixel memory of the kept textures
};

class TextureCache {
public:
    using Generator = std::function<engine::TexturePtr()>;
    using PatternGenerator = std::function<engine::TexturePtr(const PathArgs&)>;

    /// A second registration of the same path replaces the first (with a warning); a texture
    /// already drawn stays until it is unloaded.
    void Register(std::string path, Generator generator);
    /// A malformed pattern (an unclosed or empty placeholder) logs an error and is ignored.
    void RegisterPattern(std::string pattern, PatternGenerator generator);
    /// True when some generator would answer `path`.
    bool HasArtwork(std::string_view path) const;

    /// The texture for `path`, drawn now if needed; nullptr (logged once per path) when no
    /// generator answers it or its generator gives nothing. A texture without a name is named
    /// after its path.
    engine::TexturePtr Acquire(std::string_view path);
    /// Gives back one hold taken by Acquire; a Release without one logs a warning.
    void Release(std::string_view path);
    /// Frees what nobody uses (see above); returns how many entries went.
    size_t UnloadUnused();

    TextureCacheStats Stats() const;
    /// Holds currently counted for `path` (0 when it is not kept).
    int HoldCount(std::string_view path) const;

private:
    struct Segment {
        std::string text;
        bool placeholder = false;
    };
    struct Pattern {
        std::string source;
        std::vector<Segment> segments;
        int literals = 0;
        PatternGenerator generator;
    };
    struct Entry {
        engine::TexturePtr texture;
        int holds = 0;
        bool drawing = false;
    };

    /// Under the lock: a generator bound to its arguments, or an empty function.
    Generator FindGenerator(std::string_view path) const;
    /// Under the lock: true the first time a problem with `path` is seen.
    bool FirstReport(std::string_view path);

    mutable std::mutex mutex_;
    std::condition_variable drawn_;
    std::map<std::string, Generator, std::less<>> exact_;
    std::vector<Pattern> patterns_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace art
