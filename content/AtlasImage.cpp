/*
 * Copies the chosen sprite's texture, rectangle, pivot and scale into the image once, at Start, so
 * later changes to the table are not picked up.
 */
#include "content/AtlasImage.h"

#include "device/ChangeAtlasQuality.h"
#include "engine/ui/Image.h"

void AtlasImage::Start() {
    auto* image = GetComponent<engine::Image>();
    const auto& table = Marrowind::ChangeAtlasQuality::spritesDict;
    auto it = table.find(spriteName);
    if (!image || it == table.end() || !it->second || !it->second->texture()) return;
    const engine::Sprite& sprite = *it->second;
    const engine::TexturePtr& texture = sprite.texture();
    image->sprite.texture = texture;
    // The sprite's rect counts rows from the bottom; the image's from the top.
    const engine::Rect r = sprite.rect();
    const bool whole = r.x == 0 && r.y == 0 && r.width == static_cast<float>(texture->width()) &&
                       r.height == static_cast<float>(texture->height());
    // Flips the vertical origin: in a texture 256 high, a sprite at y = 32 with height 64 starts
    // 256 - 32 - 64 = 160 rows from the top.
    image->sprite.rect =
        whole ? engine::Rect{}
              : engine::Rect{r.x, static_cast<float>(texture->height()) - r.y - r.height, r.width, r.height};
    image->sprite.pivot = sprite.pivot();
    image->sprite.pixelsPerUnit = sprite.pixelsPerUnit();
}
