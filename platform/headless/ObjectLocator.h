#pragma once
// ObjectLocator: finds scene objects by name pattern and says where on the screen a finger has to
// go to touch them. Reads the current engine; main thread only.
//
// Matching: '*' matches any run of characters (none too); every other character matches itself,
// case-sensitive; the whole name has to match. Only active objects (active in the hierarchy, not
// destroyed) are candidates, in hierarchy order: scenes in load order (the DontDestroyOnLoad
// scene last), each scene's roots in creation order, every object before its children, children
// in sibling order.
//
// Where an object is, in screen pixels (origin bottom-left, y up), from the first of:
//   1. its RectTransform under a Canvas: the centre of its rectangle (canvas space is screen
//      pixels; the canvas is laid out first, so a newly built UI answers before its first frame);
//   2. a shape in the world — its own collider, else its own SpriteRenderer, else the first
//      collider, else the first SpriteRenderer among its active descendants, else its position —
//      whose centre is projected by the camera that sees it: an enabled camera whose culling
//      mask holds the layer of the shape's object, the highest depth first, and among those the
//      first that has the point in front of it and inside its pixel rect.
// A point is on screen when it lies inside the screen's pixel rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace headless {

struct ScreenLocation {
    enum class Status {
        OnScreen,   // `point` is inside the screen
        OffScreen,  // `point` is where it would be, outside the screen (or behind every camera)
        Unseen,     // no camera draws its layer: there is no point
    };
    Status status = Status::Unseen;
    /// Screen pixels, origin bottom-left.
    engine::Vector2 point;
    /// What gave the point: "rect", "collider", "sprite" or "position".
    std::string source;
    /// The camera that projected it; null for UI and for Unseen.
    engine::Camera* camera = nullptr;

    bool onScreen() const { return status == Status::OnScreen; }
};

class ObjectLocator {
public:
    static bool Matches(std::string_view pattern, std::string_view name);
    /// Every active object whose name matches, in hierarchy order.
    static std::vector<engine::GameObject*> FindAll(std::string_view pattern);
    /// The first of FindAll, or null.
    static engine::GameObject* Find(std::string_view pattern);

    /// Enabled cameras that draw `layer`, highest depth first (ties: the order they were enabled).
    static std::vector<engine::Camera*> CamerasSeeing(int layer);
    /// Where a tap on the object lands (see the header comment).
    static ScreenLocation Locate(const engine::GameObject& object);
};

}  // namespace headless
