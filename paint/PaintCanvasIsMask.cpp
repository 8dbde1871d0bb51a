/*
 * Rewires a canvas at scene start so that its texture drives another sprite's mask material
 * instead of being drawn itself. The work waits for Start because the canvas creates its texture
 * and renderer in Awake.
 */
#include "paint/PaintCanvasIsMask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/PaintCanvas.h"

namespace Marrowind::Paint {

void PaintCanvasIsMask::Awake() {
    paintCanvas = GetComponent<PaintCanvas>();
}

void PaintCanvasIsMask::Start() {
    PaintCanvas* canvas = paintCanvas.get();
    if (!canvas) {
        engine::Log::Warning("[PaintCanvasIsMask] '" + name() + "' has no PaintCanvas to use as a mask");
        return;
    }
    if (!materialWithMaskShader)
        materialWithMaskShader = std::make_shared<engine::Material>(engine::Material::MASK_SHADER);
    if (engine::SpriteRenderer* reveal = revealSpriteRenderer.get())
        reveal->material = materialWithMaskShader;
    if (engine::SpriteRenderer* own = canvas->SpriteRenderer()) engine::Object::Destroy(own);
    materialWithMaskShader->SetTexture(engine::Material::MASK_PROPERTY, canvas->CanvasTexture());
    // Leftover alpha would reveal the picture before any stroke, and PaintCanvasTargetArea would
    // count it as painted.
    canvas->FillTexture(engine::Color::clear());
}

void PaintCanvasIsMask::OnDestroy() {
    paintCanvas.Reset();
}

}  // namespace Marrowind::Paint
