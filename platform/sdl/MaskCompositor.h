#pragma once
// MaskCompositor: flattens a masked quad into an axis-aligned picture on the CPU, because SDL's
// 2D renderer has no stencil. The picture holds the quad's pixels (texture × colour, sampled
// nearest, as the renderer draws them) where the mask test passes and transparency elsewhere;
// the renderer then draws it unmasked, with a white colour.
//
// A texel of a mask counts as inside when its alpha (0..1) is above the mask's alphaCutoff.
// VisibleInsideMask keeps the pixels inside at least one mask, VisibleOutsideMask those inside
// none.
//
// Composites are cached per source component: a quad equal to the one composed last time for
// the same source (same texture versions, mask versions, corners, colour and clip) reuses its
// picture. EndFrame forgets the composites that were not asked for since the previous EndFrame.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/render/DrawFrame.h"

namespace sdl {

/// A composed picture placed in screen pixels (origin bottom-left, y up).
struct MaskedPicture {
    /// Null when nothing of the quad is visible inside the clip.
    engine::TexturePtr texture;
    /// Bottom-left corner and size of the picture, whole screen pixels.
    int x = 0, y = 0, width = 0, height = 0;
};

class MaskCompositor {
public:
    /// `clip`: the screen pixels (origin bottom-left) the quad may cover. The result stays valid
    /// until the next Compose or EndFrame.
    const MaskedPicture& Compose(const engine::DrawQuad& quad, const engine::Rect& clip);
    /// Call once per frame, after drawing.
    void EndFrame();

    /// Times pixels were actually composed (cache misses) since construction.
    uint64_t composeCount() const { return composeCount_; }
    size_t cachedCount() const { return cache_.size(); }

private:
    struct Entry {
        engine::DrawQuad quad;
        engine::Rect clip;
        MaskedPicture picture;
        bool used = false;
        bool composed = false;
    };
    void ComposeInto(Entry& entry);

    /// Keyed by source and by how many quads of that source came before in the frame.
    std::map<std::pair<const engine::Object*, int>, Entry> cache_;
    std::map<const engine::Object*, int> seenThisFrame_;
    uint64_t composeCount_ = 0;
};

}  // namespace sdl
