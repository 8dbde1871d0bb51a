#pragma once
// DrawFrame: everything one frame shows, as textured quads in screen pixels — what a backend
// walks to draw (RenderQueue builds it). Nothing here needs the scene any more.
//
// Draw order: passes in order (cameras by increasing depth; each first clears per its flags,
// then draws its quads in order), then the overlay quads (screen-space UI) in order, over all.
//
// Each quad's vertices are bottom-left, bottom-right, top-right, top-left of the picture (after
// flips and rotation they may lie anywhere); draw it as the triangles (0, 1, 2) and (0, 2, 3).
// A triangle repeats its third vertex as the fourth. Positions are screen pixels, origin
// bottom-left, y up; uv is 0..1 over the texture with u to the right and v down from the top row
// (the texture's own row order). Colours are straight alpha and multiply each texel; without a
// texture the quad is a solid fill of its colour.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture.h"
#include "engine/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMaskInteraction.h"

namespace engine {

class Object;

struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    bool operator==(const DrawVertex&) const = default;
};

/// The shape of a SpriteMask on screen: a texel of `texture` counts as inside when its alpha
/// (0..1) is above alphaCutoff.
struct DrawMask {
    TexturePtr texture;
    uint64_t textureVersion = 0;
    std::array<DrawVertex, 4> vertices;
    float alphaCutoff = 0;
    bool operator==(const DrawMask&) const = default;
};

struct DrawQuad {
    /// Null: a solid quad of `color`.
    TexturePtr texture;
    /// The texture's version when the frame was built: upload again when it differs.
    uint64_t textureVersion = 0;
    std::array<DrawVertex, 4> vertices;
    Color color = Color::white();
    /// VisibleInsideMask: draw only where at least one of `masks` is inside. VisibleOutsideMask:
    /// only where none is. None: `masks` is empty.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    std::vector<DrawMask> masks;
    /// The component that produced the quad — an identity for tests and tools; never dereference
    /// it after the frame.
    const Object* source = nullptr;
    bool operator==(const DrawQuad&) const = default;
};

/// What one camera draws.
struct CameraPass {
    const Camera* camera = nullptr;
    /// Screen pixels the pass covers (and clips to).
    Rect pixelRect;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor;
    float depth = 0;
    std::vector<DrawQuad> quads;
    bool operator==(const CameraPass&) const = default;
};

struct DrawFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<CameraPass> passes;
    /// Screen-space UI over every pass.
    std::vector<DrawQuad> overlay;
    /// Equal frames look the same: a backend may skip presenting a frame equal to the last one.
    bool operator==(const DrawFrame&) const = default;
};

}  // namespace engine
