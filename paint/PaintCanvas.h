#pragma once
// PaintCanvas: a paintable picture. It owns a CPU texture (width × height RGBA, filled with
// canvasColor), shows it as a sprite (pixelUnits texture pixels per world unit, sorting order
// 10) with a box collider over it, follows the primary pointer and stamps its brush along the
// straight line between the pointer's canvas positions of successive frames (ColourInEngine).
//
// Each frame, in Update: with no stroke going, a held primary pointer over the canvas (a ray of
// targetCamera against the colliders of the layer named layerMask) starts one — PaintStartEvent;
// with a stroke going (one just started too), a release in this frame ends it — PaintEndEvent.
// Then the paint routine (after every Update of the frame): during a stroke, a pointer over the
// canvas draws a line from the previous frame's position to this one's. A frame with the
// pointer off the canvas forgets the previous position, so a stroke that leaves and comes back
// is not joined across the gap; the first frame of a stroke stamps at the touch point (unless
// that lies within spacing of the last stamp of any earlier stroke).
//
// Canvas coordinates are pixels with (0, 0) the bottom-left pixel, y up (ColourInEngine).
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/Vector3.h"
#include "paint/ColourInEngine.h"
#include "paint/PaintBrush.h"

namespace engine {
class BoxCollider2D;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Marrowind::Paint {

class PaintCanvas : public engine::Component {
public:
    /// A stroke started on the canvas.
    engine::Event<> PaintStartEvent;
    /// The pointer was released after a stroke started.
    engine::Event<> PaintEndEvent;

    // --- Scene values --------------------------------------------------------------------------
    /// The layer the ray test looks at; the canvas object must be on it.
    std::string layerMask = "PaintCanvas";
    /// Pixels of the canvas texture (read at creation).
    int width = 100;
    int height = 100;
    PaintBrush brush;
    /// What the new canvas is filled with.
    engine::Color canvasColor = {0, 0, 0, 0};
    /// Texture pixels per world unit of the canvas sprite.
    int pixelUnits = 100;
    /// The camera of the ray test; the main camera at creation when unset.
    engine::Ref<engine::Camera> targetCamera;

    // --- State ---------------------------------------------------------------------------------
    engine::TexturePtr canvasTexture;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::unique_ptr<ColourInEngine> paintEngine;
    /// The latest pointer position in canvas pixels (z always 0).
    engine::Vector3 position;
    /// The previous frame's position in the stroke; the zero vector stands for none.
    engine::Vector3 oldPosition;
    /// A stroke is going.
    bool isMouseDown = false;

    int Width() const { return width; }
    int Height() const { return height; }
    const engine::TexturePtr& CanvasTexture() const { return canvasTexture; }
    engine::SpriteRenderer* SpriteRenderer() const;

    /// Sets every pixel to `colour` and uploads.
    void FillTexture(const engine::Color& colour);
    /// The paint routine, started when the scene starts; runs for the canvas's life.
    engine::Routine Paint();
    /// The ray test: true on a hit, which updates `position`; a miss clears `oldPosition`.
    bool PaycastPosition();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::BoxCollider2D> collider_;
};

}  // namespace Marrowind::Paint
