/*
 * Turns pointer input into brush lines on a texture the component creates for itself. Awake builds
 * the texture, collider, sprite and paint engine; Start launches the Paint loop. Update opens and
 * closes strokes through isMouseDown, and Paint draws while that flag is set. Both get canvas
 * pixels from PaycastPosition and share oldPosition, the start of the next line.
 */
#include "paint/PaintCanvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace Marrowind::Paint {

namespace {

constexpr int CANVAS_SORTING_ORDER = 10;

/// The rule colours are compared by, on 3-vectors: the zero vector stands for "no position".
bool IsZero(const engine::Vector3& v) {
    return v.sqrMagnitude() < 1e-10f;
}

}  // namespace

engine::SpriteRenderer* PaintCanvas::SpriteRenderer() const {
    return spriteRenderer.get();
}

void PaintCanvas::Awake() {
    // The corrected size is written back to the fields, so Width and Height agree with the
    // texture.
    if (width <= 0 || height <= 0) {
        engine::Log::Warning("[PaintCanvas] A canvas of " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels on '" + name() + "' is made 1 x 1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    if (pixelUnits <= 0) pixelUnits = 100;
    canvasTexture = std::make_shared<engine::Texture>(width, height, name() + " canvas");
    FillTexture(canvasColor);

    engine::SpriteRef sprite;
    sprite.texture = canvasTexture;
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = static_cast<float>(pixelUnits);

    auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
    // The collider takes the sprite's size, so a hit's place within its bounds maps directly onto
    // the texture: 100 pixels at 100 per unit span 1 unit.
    box->size = sprite.size();
    collider_ = box;

    auto* renderer = gameObject()->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = CANVAS_SORTING_ORDER;
    spriteRenderer = renderer;

    if (!targetCamera.get()) targetCamera = engine::Camera::main();
    // The stamp texture is handed over once, here; colour, spacing and opacity are passed with
    // each line.
    paintEngine = std::make_unique<ColourInEngine>(canvasTexture, brush.brushTexture);
}

void PaintCanvas::Start() {
    StartCoroutine(Paint());
}

void PaintCanvas::FillTexture(const engine::Color& colour) {
    if (!canvasTexture) return;
    canvasTexture->Fill(engine::Color32::From(colour));
}

bool PaintCanvas::PaycastPosition() {
    engine::Camera* camera = targetCamera.get();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit,
                                             engine::Physics::INFINITE_DISTANCE,
                                             engine::LayerMask::GetMask(layerMask))) {
        oldPosition = {};
        return false;
    }
    const engine::Rect b = hit.collider->bounds();
    if (b.width <= 0 || b.height <= 0) {
        oldPosition = {};
        return false;
    }
    // The hit becomes a fraction of the bounds, then pixels: with bounds from -0.5 and width 1, a
    // hit at 0.25 gives 0.75, or pixel 75 of 100.
    position.x =
        (hit.point.x - b.x) / b.width * static_cast<float>(canvasTexture ? canvasTexture->width() : width);
    position.y =
        (hit.point.y - b.y) / b.height * static_cast<float>(canvasTexture ? canvasTexture->height() : height);
    position.z = 0;
    return true;
}

void PaintCanvas::Update() {
    if (!isMouseDown && engine::Input::GetMouseButton(0) && PaycastPosition()) {
        isMouseDown = true;
        // Start and end coincide for the first line, which gives a single stamp at the touch
        // point.
        oldPosition = position;
        PaintStartEvent.Raise();
    }
    if (isMouseDown && engine::Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        oldPosition = position;
        PaintEndEvent.Raise();
    }
}

engine::Routine PaintCanvas::Paint() {
    for (;;) {
        if (isMouseDown && PaycastPosition()) {
            // After a miss the position is zero, so the frame that returns to the canvas only
            // records where it is; drawing resumes on the next one.
            if (!IsZero(oldPosition) && paintEngine)
                paintEngine->DrawLineBrush(oldPosition, position, brush.color, brush.spacing, brush.opacity);
            oldPosition = position;
        }
        co_await engine::NextFrame{};
    }
}

void PaintCanvas::OnDestroy() {
    // The engine works on the canvas texture, so it is shut down before the texture is released.
    if (paintEngine) paintEngine->Destroy();
    paintEngine.reset();
    canvasTexture.reset();
}

}  // namespace Marrowind::Paint
