#pragma once
// PaintCanvasIsMask: turns a PaintCanvas into the reveal mask of another sprite. When the scene
// starts it gives revealSpriteRenderer the mask material, binds the canvas texture to the
// material's "_MaskTex", removes the canvas's own sprite renderer (the canvas is no longer drawn)
// and clears the canvas to transparent black, whatever colour it was made with. From then on
// the reveal sprite shows where strokes have given the canvas coverage, as much as they have
// (Material::MASK_SHADER). The canvas keeps its collider, so it paints as before.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class SpriteRenderer;
}

namespace Marrowind::Paint {

class PaintCanvas;

class PaintCanvasIsMask : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// The sprite the canvas reveals.
    engine::Ref<engine::SpriteRenderer> revealSpriteRenderer;
    /// A material of the mask shader (its "_MaskTex" is set here).
    engine::MaterialPtr materialWithMaskShader;

    /// The canvas on the same object, found at creation.
    engine::Ref<PaintCanvas> paintCanvas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Marrowind::Paint
