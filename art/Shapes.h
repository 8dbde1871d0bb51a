#pragma once
// Reward and decoration shapes: stars, hearts, soap bubbles, clouds, sparkles, soft particles
// and blob shadows. Each has a Draw function (onto a canvas, in its user space) and a Texture
// function (a fresh, transparent, square or fitted texture with the shape centred).
// Sizes are pixels; texture sizes below 1 are raised to 1.
#include <cstdint>
#include <optional>

#include "art/Canvas.h"
#include "art/Palette.h"

namespace art {

// --- Outlines shared with the icons -------------------------------------------------------
/// A soft five-point star (rounded tips) whose bounding circle is centred on (cx, cy).
Path StarPath(float cx, float cy, float radius);
/// A plump heart filling a square of side `size` centred on (cx, cy).
Path HeartPath(float cx, float cy, float size);

// --- Stars ---------------------------------------------------------------------------------
enum class StarVariant {
    Filled,   ///< earned: gold, darker rim, shine
    Outline,  ///< not yet earned: a pale, see-through star with a rim
    Glow,     ///< just earned: filled with a warm blurred glow around it
};

struct StarStyle {
    StarVariant variant = StarVariant::Filled;
    engine::Color fill = Palette::STAR_GOLD;
    std::optional<engine::Color> rim =
        std::nullopt;  ///< default: Palette::STAR_RIM for gold, else a darker fill
};

void DrawStar(Canvas& canvas, float cx, float cy, float radius, const StarStyle& style = {});
/// Star of radius size × 0.40 (Glow) or × 0.46, centred in a size × size texture.
engine::TexturePtr StarTexture(int size, const StarStyle& style = {});

// --- Heart ---------------------------------------------------------------------------------
void DrawHeart(Canvas& canvas, float cx, float cy, float size, engine::Color color = Palette::HEART);
engine::TexturePtr HeartTexture(int size, engine::Color color = Palette::HEART);

// --- Soap bubble ---------------------------------------------------------------------------
/// A see-through bubble tinted by `tint`, with a bright rim, a rainbow sheen and a window shine.
void DrawBubble(Canvas& canvas, float cx, float cy, float radius, engine::Color tint = Palette::BUBBLE);
engine::TexturePtr BubbleTexture(int size, engine::Color tint = Palette::BUBBLE);

// --- Cloud ---------------------------------------------------------------------------------
struct CloudStyle {
    engine::Color color = Palette::CLOUD;
    engine::Color shadow = Palette::CLOUD_SHADOW;
    uint64_t seed = 1;  ///< picks the number, size and placement of the puffs
};
/// A cloud of overlapping puffs filling about width × width/2 with its flat-ish base at
/// bottomY; (cx) is its horizontal centre.
void DrawCloud(Canvas& canvas, float cx, float bottomY, float width, const CloudStyle& style = {});
/// Texture of width × width·0.62 with the cloud and its faint shadow.
engine::TexturePtr CloudTexture(int width, const CloudStyle& style = {});

// --- Sparkle, particle, shadow -------------------------------------------------------------
/// A four-point twinkle with a warm glow; radius is the tip distance.
void DrawSparkle(Canvas& canvas, float cx, float cy, float radius, engine::Color color = Palette::STAR_GOLD);
engine::TexturePtr SparkleTexture(int size, engine::Color color = Palette::STAR_GOLD);
/// A soft round dot: full colour at the centre fading to nothing at the edge (for emitters).
void DrawParticle(Canvas& canvas, float cx, float cy, float radius,
                  engine::Color color = engine::Color::white());
engine::TexturePtr ParticleTexture(int size, engine::Color color = engine::Color::white());
/// The soft dark ellipse under a standing character; color's alpha is the darkest point.
void DrawBlobShadow(Canvas& canvas, float cx, float cy, float rx, float ry,
                    engine::Color color = Palette::BLOB_SHADOW);
engine::TexturePtr BlobShadowTexture(int width, int height, engine::Color color = Palette::BLOB_SHADOW);

}  // namespace art
