/*
 * Holds the textures bound to a material and keeps a masked copy of a sprite's texture. Shade
 * decides how much of the copy is out of date, ComposeMask rewrites that rectangle, and the
 * recorded versions let the next call start from there. The copy serves one pair of main texture
 * and mask at a time; another pair replaces it.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

/// The texels of `main` that sample the mask texels of `maskArea` (with a texel to spare each way
/// for the rounding of the nearest sample).
PixelRect MapToMain(const PixelRect& maskArea, const Texture& mask, const Texture& main) {
    // The margins below would turn an empty change into a rectangle three texels wide.
    if (maskArea.empty()) return {};
    if (mask.width() == main.width() && mask.height() == main.height()) return maskArea;
    // Multiplies in 64 bits before dividing. With a mask 4 wide over a main 8 wide, mask column 1
    // maps to main columns 1 to 5, which include columns 2 and 3 that sample it.
    auto scaled = [](int v, int to, int from) { return static_cast<long long>(v) * to / from; };
    const long long x0 = scaled(maskArea.x, main.width(), mask.width()) - 1;
    const long long x1 = scaled(maskArea.right(), main.width(), mask.width()) + 2;
    const long long y0 = scaled(maskArea.y, main.height(), mask.height()) - 1;
    const long long y1 = scaled(maskArea.bottom(), main.height(), mask.height()) + 2;
    return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                     static_cast<int>(y1 - y0)}
        .Intersect(main.bounds());
}

}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {
    masks_ = shader_ == MASK_SHADER;
    if (!masks_ && shader_ != DEFAULT_SHADER)
        Log::Warning("[Material] Unknown shader '" + shader_ + "'; the sprite is drawn as it is");
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    for (auto& [name, bound] : textures_)
        if (name == property) {
            bound = std::move(texture);
            return;
        }
    // Unbinding leaves an entry holding null, which GetTexture reports just like a missing one.
    textures_.emplace_back(std::string(property), std::move(texture));
}

TexturePtr Material::GetTexture(std::string_view property) const {
    for (const auto& [name, bound] : textures_)
        if (name == property) return bound;
    return nullptr;
}

TexturePtr Material::Shade(const TexturePtr& mainTexture) {
    if (!masks_ || !mainTexture) return mainTexture;
    const TexturePtr mask = GetTexture(MASK_PROPERTY);
    if (!mask || mask->width() <= 0 || mask->height() <= 0) return nullptr;

    // Weak pointers compare identity without keeping the sources alive; an expired one locks to
    // null and so never equals a live texture.
    const bool fresh = !shaded_ || shadedMain_.lock() != mainTexture || shadedMask_.lock() != mask ||
                       shaded_->width() != mainTexture->width() || shaded_->height() != mainTexture->height();
    PixelRect area;
    if (fresh) {
        shaded_ = std::make_shared<Texture>(mainTexture->width(), mainTexture->height(),
                                            mainTexture->name() + " (masked)");
        shadedMain_ = mainTexture;
        shadedMask_ = mask;
        area = mainTexture->bounds();
    } else {
        // Needs the versions of the previous call, so they are overwritten after this.
        area = mainTexture->ChangedSince(mainVersion_)
                   .Union(MapToMain(mask->ChangedSince(maskVersion_), *mask, *mainTexture));
    }
    mainVersion_ = mainTexture->version();
    maskVersion_ = mask->version();
    if (!area.empty()) {
        ComposeMask(*mainTexture, *mask, area);
        shaded_->MarkDirty(area);
    }
    return shaded_;
}

void Material::ComposeMask(const Texture& main, const Texture& mask, const PixelRect& area) {
    const int w = main.width(), h = main.height(), mw = mask.width(), mh = mask.height();
    const bool sameSize = mw == w && mh == h;
    // Which mask column each main column samples, once per call.
    std::vector<int> column(static_cast<size_t>(area.width));
    for (int i = 0; i < area.width; ++i) {
        const int x = area.x + i;
        // Samples at the texel's centre, (x + 0.5) × mw / w, in whole numbers. With w = 8 and mw =
        // 4, x = 5 gives 11 × 4 / 16 = 2.
        column[static_cast<size_t>(i)] =
            sameSize ? x : std::min(mw - 1, static_cast<int>((2LL * x + 1) * mw / (2LL * w)));
    }
    uint8_t* out = shaded_->mutableData();
    const uint8_t* in = main.data();
    const uint8_t* cover = mask.data();
    for (int y = area.y; y < area.bottom(); ++y) {
        const int my = sameSize ? y : std::min(mh - 1, static_cast<int>((2LL * y + 1) * mh / (2LL * h)));
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
        const size_t maskRow = static_cast<size_t>(my) * static_cast<size_t>(mw);
        for (int i = 0; i < area.width; ++i) {
            const size_t p = (row + static_cast<size_t>(area.x + i)) * 4;
            const unsigned a = cover[(maskRow + static_cast<size_t>(column[static_cast<size_t>(i)])) * 4 + 3];
            out[p] = in[p];
            out[p + 1] = in[p + 1];
            out[p + 2] = in[p + 2];
            // The product of two bytes, rounded: a × b / 255.
            const unsigned product = in[p + 3] * a + 128;
            // Adding the high byte back makes the shift by 8 act as a division by 255: 255 × 255
            // stays 255, and 128 × 128 gives 64.
            out[p + 3] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
        }
    }
    shadedTexels_ += static_cast<uint64_t>(area.area());
}

}  // namespace engine
