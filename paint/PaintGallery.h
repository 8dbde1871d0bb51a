#pragma once
// PaintGallery: keeps every finished picture. The painted result — the outline over the coloured
// strokes on the paper, as the child saw it — is written as a PNG into the user's data folder,
// gallery/<letter>-<UTC time>.png, on a worker thread so the celebration does not stutter. A file
// is written under a temporary name and then moved into place, and never replaces another: a
// second picture of the same letter in the same second is named <letter>-<time>-2.png, and so on.
// A picture that cannot be written logs a warning and changes nothing else.
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Texture.h"

class PaintGallery {
public:
    static inline const std::string FOLDER = "gallery";

    /// The picture as shown: `paper`, then `colour` (null: none) with its alpha multiplied by
    /// `coverage`'s alpha (stretched over it, sampled nearest), then `outline` (null: none) on
    /// top. The size of `colour` (of `coverage` without one); fully opaque.
    static engine::TexturePtr Compose(const engine::Texture* colour, const engine::Texture& coverage,
                                      const engine::Texture* outline, const engine::Color& paper);
    /// "<letter>-<UTC time as 20250101T120000Z>.png" in `folder`, with "-2", "-3", … before
    /// ".png" while the name is taken.
    static std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& letter,
                                          std::time_t when);
    /// Starts composing and writing the picture of `letter` into the current user folder's
    /// gallery (main thread). `coverage` must be a copy nobody changes any more; the pictures are
    /// only read. False, with a warning, when there is no user folder or no PNG encoder; a
    /// failure of the write itself is logged when it happens.
    static bool Save(const std::string& letter, std::shared_ptr<const engine::Texture> colour,
                     std::shared_ptr<const engine::Texture> coverage,
                     std::shared_ptr<const engine::Texture> outline, const engine::Color& paper);
};
