#pragma once
// Material: how a SpriteRenderer shades its sprite — a shader chosen by name and the textures
// bound to the shader's properties. A renderer without a material draws its sprite as it is.
//
// Shaders (all shading is done on the CPU, so every backend draws the result as a plain picture):
//   DEFAULT_SHADER  the sprite as it is.
//   MASK_SHADER     the sprite shown through the texture bound to "_MaskTex": each texel keeps its
//                   colour and its alpha is multiplied by the mask's alpha at the same texture
//                   coordinates (the mask stretched over the sprite's texture, sampled nearest),
//                   so the picture shows where the mask has coverage, softly where the coverage
//                   is partial, and not at all where the mask is transparent. Without a mask
//                   bound, nothing shows.
//
// The shaded picture is kept and brought up to date only where the sprite's texture or the mask
// changed since the last frame (Texture::ChangedSince), and it says where it changed, so a brush
// dab on a big mask costs a dab-sized update from end to end. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Texture.h"

namespace engine {

class Material {
public:
    static inline const std::string DEFAULT_SHADER = "Sprites/Default";
    static inline const std::string MASK_SHADER = "Sprites/AlphaMask";
    static inline const std::string MASK_PROPERTY = "_MaskTex";
    /// The queue of see-through pictures, where every sprite shader draws by default.
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// An unknown shader name draws as DEFAULT_SHADER, with a warning.
    explicit Material(std::string shader = DEFAULT_SHADER);

    const std::string& shader() const { return shader_; }

    /// World sprites draw in increasing render queue first (a sprite without a material counts
    /// as TRANSPARENT_QUEUE), then by sorting layer and order (see RenderQueue).
    int renderQueue = TRANSPARENT_QUEUE;
    /// Binds (or, with null, unbinds) a texture to a property of the shader.
    void SetTexture(std::string_view property, TexturePtr texture);
    /// Null when nothing is bound.
    TexturePtr GetTexture(std::string_view property) const;

    /// The picture to draw for a sprite of `mainTexture`: the texture itself, or the shaded copy
    /// (the same size) up to date with both textures; null when nothing is to be drawn.
    TexturePtr Shade(const TexturePtr& mainTexture);

    /// Texels shaded since the material was made (tests and benchmarks).
    uint64_t shadedTexels() const { return shadedTexels_; }

private:
    void ComposeMask(const Texture& main, const Texture& mask, const PixelRect& area);

    std::string shader_;
    bool masks_ = false;
    std::vector<std::pair<std::string, TexturePtr>> textures_;

    // The shaded picture and what it was made from.
    TexturePtr shaded_;
    std::weak_ptr<Texture> shadedMain_, shadedMask_;
    uint64_t mainVersion_ = 0, maskVersion_ = 0;
    uint64_t shadedTexels_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
