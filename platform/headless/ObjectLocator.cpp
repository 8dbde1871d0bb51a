/*
 * Finds scene objects by name pattern and works out where on the screen they are. Find and FindAll
 * walk the root objects and test names with Matches. Locate takes one of two paths: an object
 * under a canvas is measured by its laid-out rectangle, and anything else gets a world point from
 * FindShape that is projected through the cameras that draw its layer. The result says where the
 * point is, what it came from and whether it is on screen.
 */
#include "platform/headless/ObjectLocator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace headless {

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The mean of the corners is the middle of a rectangle even when it is rotated.
template <size_t N>
Vector3 Centre(const std::array<Vector3, N>& corners) {
    Vector3 sum;
    for (const Vector3& c : corners) sum = sum + c;
    return sum * (1.0f / static_cast<float>(N));
}

bool InsideScreen(Vector2 p) {
    return engine::Rect{0, 0, static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height())}
        .Contains(p);
}

/// A shape in the world: its centre and the object whose layer decides which camera sees it.
struct WorldShape {
    Vector3 centre;
    // May be a child of the object that was asked for, since a child can be on another layer and
    // so be drawn by another camera.
    const GameObject* owner = nullptr;
    const char* source = "position";
};

Vector3 ColliderCentre(const engine::Collider2D& c) {
    // A box's corners already carry depth. Other colliders give only flat bounds, so the depth is
    // taken from their transform; the near and far plane test in Locate needs it.
    if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(&c)) return Centre(box->WorldCorners());
    Vector2 flat = c.bounds().center();
    return {flat.x, flat.y, c.gameObject()->transform()->position().z};
}

// The object's own collider or sprite comes before those of its children, and a collider comes
// before a sprite at each step. With none of them, the object's position has to do.
WorldShape FindShape(const GameObject& go) {
    if (auto* c = go.GetComponent<engine::Collider2D>()) return {ColliderCentre(*c), &go, "collider"};
    if (auto* r = go.GetComponent<engine::SpriteRenderer>())
        return {Centre(r->WorldCorners()), &go, "sprite"};
    if (auto* c = go.GetComponentInChildren<engine::Collider2D>())
        return {ColliderCentre(*c), c->gameObject(), "collider"};
    if (auto* r = go.GetComponentInChildren<engine::SpriteRenderer>())
        return {Centre(r->WorldCorners()), r->gameObject(), "sprite"};
    return {go.transform()->position(), &go, "position"};
}

}  // namespace

// For example, "a*bc" against "abxbc": the star first takes nothing and "b" matches, but "c" fails
// on "x". The star then takes "b", then "x" as well, after which "bc" matches the rest.
bool ObjectLocator::Matches(std::string_view pattern, std::string_view name) {
    // Greedy match with a single backtrack point: the last '*' seen takes one more character
    // whenever the rest fails. Linear in practice, O(pattern × name) at worst.
    size_t p = 0, n = 0;
    size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // A later star replaces the earlier one as the point to return to, so earlier parts of
            // the name are not tried again.
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left at the end match nothing, so they are skipped; any other leftover pattern
    // character means no match. An empty pattern matches only an empty name.
    return p == pattern.size();
}

std::vector<GameObject*> ObjectLocator::FindAll(std::string_view pattern) {
    std::vector<GameObject*> out;
    for (GameObject* root : GameObject::AllRoots()) {
        root->Walk(false, [&](const GameObject* go) {
            if (Matches(pattern, go->name())) out.push_back(const_cast<GameObject*>(go));
            return true;
        });
    }
    return out;
}

GameObject* ObjectLocator::Find(std::string_view pattern) {
    for (GameObject* root : GameObject::AllRoots()) {
        const GameObject* found = nullptr;
        root->Walk(false, [&](const GameObject* go) {
            if (Matches(pattern, go->name())) found = go;
            // Turns false at the first match, and the check after the walk then returns it without
            // visiting later roots.
            return found == nullptr;
        });
        if (found) return const_cast<GameObject*>(found);
    }
    return nullptr;
}

std::vector<Camera*> ObjectLocator::CamerasSeeing(int layer) {
    std::vector<Camera*> out;
    for (Camera* cam : Camera::allCameras())
        if (engine::LayerMask::Contains(cam->cullingMask, layer)) out.push_back(cam);
    // Highest depth first, so Locate prefers the camera drawn on top; cameras of equal depth keep
    // their listed order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return out;
}

ScreenLocation ObjectLocator::Locate(const GameObject& object) {
    ScreenLocation loc;
    // A rect without a canvas above it falls through to the camera path below.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(object.transform())) {
        if (auto* canvas = object.GetComponentInParent<engine::Canvas>()) {
            // The layout is brought up to date first, or the corners could still be those from
            // before a recent change.
            canvas->rootCanvas()->UpdateLayout();
            // The canvas corners are used directly as screen points, so no camera is set in the
            // result.
            loc.point = Centre(rt->GetWorldCorners()).xy();
            loc.source = "rect";
            loc.status = InsideScreen(loc.point) ? ScreenLocation::Status::OnScreen
                                                 : ScreenLocation::Status::OffScreen;
            return loc;
        }
    }
    const WorldShape shape = FindShape(object);
    loc.source = shape.source;
    const std::vector<Camera*> cameras = CamerasSeeing(shape.owner->layer());
    // No camera draws this layer, so the status stays at its initial value and only the source is
    // filled in.
    if (cameras.empty()) return loc;
    loc.status = ScreenLocation::Status::OffScreen;
    for (Camera* cam : cameras) {
        const Vector3 p = cam->WorldToScreenPoint(shape.centre);
        // The depth test rejects points behind the camera or beyond its range, which could still
        // project to a point inside its rectangle.
        const bool inView =
            p.z >= cam->nearClipPlane && p.z <= cam->farClipPlane && cam->pixelRect().Contains(p.xy());
        if (!loc.camera) {
            // Off screen, the point the topmost camera gives says best where the object went.
            loc.camera = cam;
            loc.point = p.xy();
        }
        // A camera's rectangle may reach past the screen, so both are checked. The first camera
        // that passes replaces the fallback: if the one at depth 10 misses the point and the one
        // at depth 0 shows it, the second one's camera and point are returned.
        if (inView && InsideScreen(p.xy())) {
            loc.camera = cam;
            loc.point = p.xy();
            loc.status = ScreenLocation::Status::OnScreen;
            break;
        }
    }
    return loc;
}

}  // namespace headless
