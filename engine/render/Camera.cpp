/*
 * Converts points between world, viewport and screen by chaining small steps: the inverse rotation
 * gives a camera-local point, the half extents of the view give the viewport point, and the pixel
 * rect gives pixels. The way back undoes them in reverse. Each conversion reads the rect and
 * screen size afresh, while Projector captures them once. Enabled cameras sit in a registry that
 * main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Of().Add(this);
}
void Camera::OnDisable() {
    ComponentRegistry<Camera>::Of().Remove(this);
}

Camera* Camera::main() {
    for (Camera* c : ComponentRegistry<Camera>::Of().items())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return ComponentRegistry<Camera>::Of().items();
}

// Clamps the edges, not the size, so a rect partly off screen is cut and not shifted: x -0.25 with
// width 0.5 covers 0 to 0.25, or 200 pixels of an 800 pixel screen.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ViewportToLocal(Vector3 v) const {
    // A perspective view grows with distance. At a field of view of 90 the tangent is 1, so at z
    // 10 the half height is 10 and viewport y 0.75 becomes local y 5.
    float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    return {(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
}

Vector3 Camera::LocalToViewport(Vector3 l) const {
    // Behind a perspective camera l.z is negative and so is halfH, which mirrors x and y; a caller
    // must check the sign of z.
    float halfH = orthographic ? orthographicSize : l.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    // A point in the camera's own plane has no perspective projection; it maps to the centre.
    float x = std::fabs(halfW) > 1e-12f ? l.x / halfW : 0.0f;
    float y = std::fabs(halfH) > 1e-12f ? l.y / halfH : 0.0f;
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, l.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Only position and rotation are undone, so the scale of the camera's own transform does not
    // zoom the view.
    return LocalToViewport(t->rotation().inverse() * (world - t->position()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToLocal(viewport);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty rect maps to the centre, which avoids dividing by zero.
    float x = r.width > 0 ? (s.x - r.x) / r.width : 0.5f;
    float y = r.height > 0 ? (s.y - r.y) / r.height : 0.5f;
    return {x, y, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// aspect_ is computed from pixelRect_, so pixelRect_ must stay declared before it in the class.
Camera::Projector::Projector(const Camera& camera)
    : position_(camera.transform()->position()),
      inverseRotation_(camera.transform()->rotation().inverse()),
      pixelRect_(camera.pixelRect()),
      orthographic_(camera.orthographic),
      halfHeight_(camera.orthographic ? camera.orthographicSize
                                      : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad)),
      aspect_(pixelRect_.width > 0 && pixelRect_.height > 0 ? pixelRect_.width / pixelRect_.height : 1.0f) {}

Vector3 Camera::Projector::WorldToScreenPoint(Vector3 world) const {
    // The arithmetic of WorldToViewportPoint, LocalToViewport and ViewportToScreenPoint.
    const Vector3 l = inverseRotation_ * (world - position_);
    // In perspective halfHeight_ holds just the tangent, so the depth is multiplied in for each
    // point.
    const float halfH = orthographic_ ? halfHeight_ : l.z * halfHeight_;
    const float halfW = halfH * aspect_;
    const float x = std::fabs(halfW) > 1e-12f ? l.x / halfW : 0.0f;
    const float y = std::fabs(halfH) > 1e-12f ? l.y / halfH : 0.0f;
    const Vector3 v{(x + 1) * 0.5f, (y + 1) * 0.5f, l.z};
    return {pixelRect_.x + v.x * pixelRect_.width, pixelRect_.y + v.y * pixelRect_.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays all run parallel to forward; perspective ones fan out from the camera's
    // position.
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // The direction comes from a point one unit out, so a near plane at 0 still gives one.
    return Ray(nearPoint, ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - transform()->position());
}

}  // namespace engine
