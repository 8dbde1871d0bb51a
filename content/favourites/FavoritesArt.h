#pragma once
// FavoritesArt: the pictures of the favourites game, drawn by the art toolkit and served through
// engine::Resources under "Art/Favorites/": the big heart the items go into, the sparkle that
// follows the finger, and one picture per item type ("Art/Favorites/Item/ball") — a Noto Color
// Emoji glyph, or one of the game's own drawings (igloo, quilt), always with the white sticker
// halo that makes it stand out on the sky; and the stars of the celebration.
#include <string>
#include <vector>

#include "engine/Texture.h"

class FavoritesData;

class FavoritesArt {
public:
    static inline const std::string PREFIX = "Art/Favorites/";
    static inline const std::string HEART = PREFIX + "Heart";
    static inline const std::string SPARKLE = PREFIX + "Sparkle";
    static inline const std::string STAR = PREFIX + "Star";
    /// Texture pixels: the heart picture (square, glow included) and each item picture.
    static constexpr int HEART_PIXELS = 384;
    static constexpr int ITEM_PIXELS = 200;
    static constexpr int STAR_PIXELS = 128;
    /// The heart's body fills this share of its picture; the rest is its glow.
    static constexpr float HEART_BODY_FRACTION = 0.82f;

    /// "Art/Favorites/Item/ball".
    static std::string ItemPath(const std::string& type) { return PREFIX + "Item/" + type; }
    /// The drawings an item may name instead of an emoji.
    static const std::vector<std::string>& DrawingNames();

    /// Registers the texture provider for the items of `data` (process-wide; registering again
    /// replaces it).
    static void Register(const FavoritesData& data);
    /// Draws the heart, the sparkle and the star into the current engine's cache; any thread.
    static void Warm();

    /// An item picture: the emoji, or the named drawing, with the halo. Unknown drawings log a
    /// warning and give a transparent picture.
    static engine::TexturePtr ItemPicture(const std::string& emoji, const std::string& drawing);
    static engine::TexturePtr HeartPicture();
};
