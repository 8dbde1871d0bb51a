/*
 * Fills one shared table of sprites by name. SetQuality relies on the count LoadAndParseAtlas
 * returns to decide whether to try the other folder.
 */
#include "device/ChangeAtlasQuality.h"

#include <vector>

#include "core/Debug.h"
#include "engine/Resources.h"

namespace Marrowind {

namespace {

/// The table's key: a sprite's own name, without the folders of its path.
std::string SpriteName(const engine::Sprite& sprite) {
    const std::string& name = sprite.name();
    const size_t slash = name.rfind('/');
    // A name such as "animals/cat" gives "cat"; a name without a slash is used whole.
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

void ChangeAtlasQuality::SetQuality(const std::string& suffix) {
    if (LoadAndParseAtlas(suffix) > 0) return;
    // A suffix that is neither constant also falls back to QUALITY_1X.
    const std::string other = suffix == QUALITY_1X ? QUALITY_2X : QUALITY_1X;
    Debug::LogWarning("[ChangeAtlasQuality] No sprites in the folder " + suffix + "; using " + other + ".");
    if (LoadAndParseAtlas(other) == 0)
        Debug::LogWarning("[ChangeAtlasQuality] No sprites in the folder " + other + " either.");
}

size_t ChangeAtlasQuality::LoadAndParseAtlas(const std::string& suffix) {
    spritesDict.clear();
    const std::vector<engine::SpritePtr> sprites = engine::Resources::LoadAllSprites(suffix);
    for (const engine::SpritePtr& sprite : sprites) {
        if (!sprite) continue;
        const std::string name = SpriteName(*sprite);
        if (!spritesDict.emplace(name, sprite).second)
            Debug::LogWarning("[ChangeAtlasQuality] Images has the same name as another: " + name);
    }
    // Comes after the clear and refill, when the table no longer holds the previous folder's
    // sprites and already holds the new ones.
    engine::Resources::UnloadUnusedAssets();
    return spritesDict.size();
}

}  // namespace Marrowind
