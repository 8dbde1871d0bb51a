/*
 * Builds the objects that pointer input needs and turns gestures into fed events plus frames. Each
 * basic gesture queues one event in InputFeed and runs one frame on the harness, and Tap and Drag
 * are made of those. The pieces are optional, so the helpers cope with a missing canvas or camera.
 * The harness is held by reference and must outlive this object.
 */
#include "support/PointerWorld.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

namespace testing_support {

using engine::GameObject;
using engine::InputFeed;
using engine::Vector2;
using engine::Vector3;

PointerWorld::PointerWorld(Harness& harness, PointerWorldOptions options) : h_(harness) {
    // Both sides must be positive; a single zero leaves the whole resolution alone.
    if (options.screenWidth > 0 && options.screenHeight > 0)
        engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (options.eventSystem)
        eventSystem = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    if (options.canvas) {
        GameObject* go = GameObject::Create<engine::RectTransform>("Canvas");
        canvas = go->AddComponent<engine::Canvas>();
        graphicRaycaster = go->AddComponent<engine::GraphicRaycaster>();
    }
    if (options.camera) {
        GameObject* go = GameObject::Create(options.cameraName);
        // An empty name means no tag, so the camera keeps the one it was created with.
        if (!options.cameraTag.empty()) go->SetTag(options.cameraTag);
        go->transform()->SetPosition(options.cameraPosition);
        camera = go->AddComponent<engine::Camera>();
        camera->orthographic = options.orthographic;
        camera->orthographicSize = options.orthographicSize;
        physicsRaycaster = go->AddComponent<engine::PhysicsRaycaster>();
    }
}

// With neither a parent nor a canvas, the element is created without a parent. The bare Graphic
// gives it something for the raycaster to hit without needing a picture.
GameObject* PointerWorld::Ui(const std::string& name, Vector2 centre, float size,
                             engine::Transform* parent) const {
    if (!parent && canvas) parent = canvas->transform();
    GameObject* go = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({size, size});
    // Set after the parent is in place, as a world position, so `centre` does not depend on where
    // the parent lies.
    rect->SetPosition({centre.x, centre.y, 0});
    go->AddComponent<engine::Graphic>();
    return go;
}

GameObject* PointerWorld::Collider(const std::string& name, Vector3 world, Vector2 size,
                                   const char* layer) const {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(world);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    return go;
}

// Without a camera the result is (0, 0), which can also be a real screen point.
Vector2 PointerWorld::ScreenPointOf(Vector3 world) const {
    return camera ? camera->WorldToScreenPoint(world).xy() : Vector2{};
}

// `id` tells pointers apart, so a gesture must use the same one from press to release.
void PointerWorld::Press(Vector2 at, int id) const {
    InputFeed::PointerDown(id, at);
    h_.RunFrames(1);
}

void PointerWorld::Move(Vector2 to, int id) const {
    InputFeed::PointerMove(id, to);
    h_.RunFrames(1);
}

void PointerWorld::Release(Vector2 at, int id) const {
    InputFeed::PointerUp(id, at);
    h_.RunFrames(1);
}

void PointerWorld::Cancel(int id) const {
    InputFeed::PointerCancel(id);
    h_.RunFrames(1);
}

void PointerWorld::Tap(Vector2 at, int id) const {
    Press(at, id);
    Release(at, id);
}

// Takes `moves` + 2 frames. From x = 100 to x = 200 with 4 moves, the pointer is seen at 125, 150,
// 175 and 200, then released at 200. With 0 moves the loop and its division are skipped, and the
// release alone brings the pointer to `to`.
void PointerWorld::Drag(Vector2 from, Vector2 to, int moves, int id) const {
    Press(from, id);
    for (int i = 1; i <= moves; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / moves), id);
    Release(to, id);
}

}  // namespace testing_support
