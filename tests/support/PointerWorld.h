#pragma once
// PointerWorld: the pointer-input side of a test scene on a Harness's engine: an event system,
// an overlay canvas with its graphic raycaster, a camera with its physics raycaster, and
// gestures at screen points that feed the pointer and run the frames that deliver it.
//
//   testing_support::Harness h;
//   testing_support::PointerWorld pointer{h};           // 1280×800, orthographic camera at z −10
//   pointer.Ui("Play", {300, 200})->AddComponent<engine::Button>();
//   pointer.Tap({300, 200});                             // down in one frame, up in the next
//
// Input fed before a frame is seen in that frame, so a Press runs one frame and the handlers of
// the press have run when it returns. The objects belong to the engine: a test that destroys
// every root builds a new world (std::optional<PointerWorld>::emplace).
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class GameObject;
class GraphicRaycaster;
class PhysicsRaycaster;
class Transform;
}  // namespace engine

namespace testing_support {

class Harness;

struct PointerWorldOptions {
    /// Screen size set before anything is built; 0 leaves the screen as it is.
    int screenWidth = 1280;
    int screenHeight = 800;
    bool eventSystem = true;
    /// An overlay canvas "Canvas" with a GraphicRaycaster.
    bool canvas = true;
    /// A camera with a PhysicsRaycaster.
    bool camera = true;
    std::string cameraName = "Camera";
    /// "MainCamera" makes it Camera::main().
    std::string cameraTag = "";
    engine::Vector3 cameraPosition{0, 0, -10};
    /// Orthographic with the default half height of 5 units is 80 px per unit on 800 px, the
    /// world origin at the screen centre.
    bool orthographic = true;
    float orthographicSize = 5;
};

class PointerWorld {
public:
    explicit PointerWorld(Harness& harness, PointerWorldOptions options = {});
    PointerWorld(const PointerWorld&) = delete;
    PointerWorld& operator=(const PointerWorld&) = delete;

    /// Gestures only: no event system, canvas or camera (for code that reads Input itself).
    static PointerWorldOptions InputOnly() {
        return {.screenWidth = 0, .screenHeight = 0, .eventSystem = false, .canvas = false, .camera = false};
    }

    // --- Scene pieces (null when the options leave them out) ---------------------------------
    engine::EventSystem* eventSystem = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* graphicRaycaster = nullptr;
    engine::Camera* camera = nullptr;
    engine::PhysicsRaycaster* physicsRaycaster = nullptr;

    /// A square UI element with a Graphic, `size` pixels, centred on `centre` (screen pixels),
    /// under `parent` (the canvas when null).
    engine::GameObject* Ui(const std::string& name, engine::Vector2 centre, float size = 100,
                           engine::Transform* parent = nullptr) const;
    /// A box collider of `size` units at a world point, on the named layer.
    engine::GameObject* Collider(const std::string& name, engine::Vector3 world,
                                 engine::Vector2 size = {1, 1}, const char* layer = "Default") const;
    /// Where the world's camera shows a world point.
    engine::Vector2 ScreenPointOf(engine::Vector3 world) const;

    // --- Gestures: each feeds the pointer, then runs one frame --------------------------------
    void Press(engine::Vector2 at, int id = 0) const;
    void Move(engine::Vector2 to, int id = 0) const;
    void Release(engine::Vector2 at, int id = 0) const;
    /// The system takes the pointer away.
    void Cancel(int id = 0) const;
    /// Press and release at one point: two frames.
    void Tap(engine::Vector2 at, int id = 0) const;
    /// Press at `from`, `moves` even steps to `to` (a frame each), release at `to`.
    void Drag(engine::Vector2 from, engine::Vector2 to, int moves = 1, int id = 0) const;

private:
    Harness& h_;
};

}  // namespace testing_support
