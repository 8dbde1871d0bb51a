#pragma once
// ChangeAtlasQuality: the table of the sprites the game draws at the chosen resolution. The
// resources hold the same pictures twice, in the folders "@2x" (full size) and "@1x" (half the
// pixels each way, for small screens); SetQuality fills spritesDict from one of them, by sprite
// name (the last part of a sprite's path), and code that draws those pictures takes them from
// the table.
//
// A folder that is missing or has no sprite is a warning, and the table is filled from the other
// folder instead. Main thread.
#include <cstddef>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace Marrowind {

class ChangeAtlasQuality : public engine::Component {
public:
    static inline const std::string QUALITY_2X = "@2x";
    static inline const std::string QUALITY_1X = "@1x";

    /// Sprite name → sprite, from the folder chosen last. Empty until SetQuality runs.
    static inline std::map<std::string, engine::SpritePtr> spritesDict;

    /// Fills spritesDict from the folder `suffix`, or from the other folder when that has no
    /// sprite (QUALITY_1X and QUALITY_2X stand in for each other).
    static void SetQuality(const std::string& suffix);
    /// Clears spritesDict and fills it with every sprite in the resources folder `suffix`; of two
    /// sprites with one name the first stays, with a warning. Then releases the resources that
    /// nothing uses any more. Returns the number of sprites in the table.
    static size_t LoadAndParseAtlas(const std::string& suffix);
};

}  // namespace Marrowind
