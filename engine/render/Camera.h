#pragma once
// Camera: a view of the world onto the screen (or a part of it, through `rect`).
//
// The camera looks along its transform's forward (+z), with its right and up as the screen's
// x and y. Screen points are pixels, origin bottom-left, y up; their z is the distance in world
// units in front of the camera, along its forward. Viewport points are the same with x and y
// normalised to 0..1 over the camera's pixel rect.
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    /// Half the height of the view, world units (orthographic).
    float orthographicSize = 5;
    /// Vertical field of view, degrees (perspective).
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x314D79);
    /// Cameras draw in increasing depth; the higher one is on top.
    float depth = 0;
    /// Layers this camera draws (and its PhysicsRaycaster can hit).
    int cullingMask = LayerMask::EVERYTHING;
    /// The part of the screen it draws into, normalised (0..1, origin bottom-left).
    Rect rect{0, 0, 1, 1};

    /// `rect` in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the pixel rect (1 when it is empty).
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;

    /// WorldToScreenPoint for many points at once: the camera's placement, rect and the screen
    /// size read once. Gives exactly what WorldToScreenPoint gives while neither changes.
    class Projector {
    public:
        explicit Projector(const Camera& camera);
        Vector3 WorldToScreenPoint(Vector3 world) const;

    private:
        Vector3 position_;
        Quaternion inverseRotation_;
        Rect pixelRect_;
        bool orthographic_;
        float halfHeight_;  // orthographic: half the view's height; else tan(fov / 2)
        float aspect_;
    };
    /// `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(screen.xy()); }
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// Enabled cameras in the order they were enabled.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-local point (right, up, forward) of a viewport point, and back.
    Vector3 ViewportToLocal(Vector3 viewport) const;
    Vector3 LocalToViewport(Vector3 local) const;
};

}  // namespace engine
