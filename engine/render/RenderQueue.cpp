/*
 * Turns the live scene into lists of textured quads for one frame. The world is collected once and
 * shared by the cameras; each camera then filters it by layer and depth range, sorts it back to
 * front and projects it into its own pass. Canvas graphics follow in a separate overlay list that
 * needs no camera. The collected items hold plain pointers to components, so the scene must not
 * lose objects while Build runs.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// One drawable of the scene, with either sprite or particles set and the other null. The sort
// values are copied here so that sorting needn't go back to the components.
struct WorldItem {
    const SpriteRenderer* sprite = nullptr;
    const ParticleSystem* particles = nullptr;
    int layer = 0;  // object layer
    int renderQueue = Material::TRANSPARENT_QUEUE;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    size_t hierarchyIndex = 0;
};

struct SceneContents {
    std::vector<WorldItem> items;
    std::vector<const SpriteMask*> masks;
};

SceneContents Collect() {
    SceneContents out;
    size_t index = 0;
    for (GameObject* root : GameObject::AllRoots()) {
        root->Walk(false, [&](const GameObject* go) {
            for (auto& c : go->components()) {
                if (!c->IsAlive() || !c->enabled()) continue;
                // The three kinds are final: their type alone tells them (far cheaper than a
                // cast attempt on every component of the scene, every frame).
                const std::type_info& kind = typeid(*c);
                // typeid matches the exact type, so a component derived from another class passes
                // this test just when it is one of the three itself.
                if (kind != typeid(SpriteRenderer) && kind != typeid(ParticleSystem) &&
                    kind != typeid(SpriteMask))
                    continue;
                if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
                    if (!r->sprite.valid()) continue;
                    // The index counts sprites and particle systems together in walk order, which
                    // gives each item a distinct number for the final tie-break.
                    out.items.push_back({r, nullptr, go->layer(),
                                         r->material ? r->material->renderQueue : Material::TRANSPARENT_QUEUE,
                                         r->sortingLayerValue(), r->sortingOrder, index++});
                } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
                    // Unlike a sprite, a particle system needs no valid picture, since its
                    // particles can draw as plain squares.
                    if (p->particleCount() == 0) continue;
                    out.items.push_back({nullptr, p, go->layer(), Material::TRANSPARENT_QUEUE,
                                         SortingLayer::GetLayerValueFromID(p->sortingLayerID),
                                         p->sortingOrder, index++});
                } else if (auto* m = dynamic_cast<const SpriteMask*>(c.get())) {
                    if (m->sprite.valid()) out.masks.push_back(m);
                }
            }
            return true;
        });
    }
    return out;
}

// True when all four corners lie beyond the same edge. Testing corners one by one would drop a
// large quad that spans the view: corners at x = -50 and x = 150 around a rect 0 to 100 must still
// be drawn. Some quads near a corner of the rect are kept although they miss it.
bool Outside(const std::array<DrawVertex, 4>& v, const Rect& r) {
    auto all = [&](auto pred) {
        return std::all_of(v.begin(), v.end(), [&](const DrawVertex& x) { return pred(x.position); });
    };
    return all([&](Vector2 p) { return p.x < r.x; }) || all([&](Vector2 p) { return p.x > r.x + r.width; }) ||
           all([&](Vector2 p) { return p.y < r.y; }) || all([&](Vector2 p) { return p.y > r.y + r.height; });
}

// Keeps the screen x and y and drops the depth; what covers what is settled by the order of the
// quads.
std::array<DrawVertex, 4> Project(const Camera::Projector& cam, const std::array<Vector3, 4>& world,
                                  const std::array<Vector2, 4>& uv) {
    std::array<DrawVertex, 4> v;
    for (size_t i = 0; i < 4; ++i) v[i] = {cam.WorldToScreenPoint(world[i]).xy(), uv[i]};
    return v;
}

void AddSprite(const Camera::Projector& cam, const WorldItem& item,
               const std::vector<const SpriteMask*>& masks, const Rect& pixelRect,
               std::vector<DrawQuad>& out) {
    const SpriteRenderer& r = *item.sprite;
    DrawQuad q;
    // Shade may rewrite its copy and mark it changed, so it has to run before the version is read
    // below.
    q.texture = r.material ? r.material->Shade(r.sprite.texture) : r.sprite.texture;
    if (!q.texture) return;  // the material shows nothing of it
    q.textureVersion = q.texture->version();
    q.vertices = Project(cam, r.WorldCorners(), r.sprite.uvCorners());
    q.color = r.color;
    q.source = &r;
    if (q.color.a <= 0 || Outside(q.vertices, pixelRect)) return;
    q.maskInteraction = r.maskInteraction;
    if (r.maskInteraction != SpriteMaskInteraction::None) {
        for (const SpriteMask* m : masks) {
            // A mask applies just to the sorting range it reports, so sprites on the same camera
            // can end up with different mask lists.
            if (!m->AffectsSorting(item.sortingLayerValue, item.sortingOrder)) continue;
            q.masks.push_back({m->sprite.texture, m->sprite.texture->version(),
                               Project(cam, m->WorldCorners(), m->sprite.uvCorners()), m->alphaCutoff});
        }
        // Inside no mask at all: nothing of it shows.
        if (r.maskInteraction == SpriteMaskInteraction::VisibleInsideMask && q.masks.empty()) return;
        // With no mask to stay outside of, the whole sprite shows, so it becomes an ordinary quad.
        if (r.maskInteraction == SpriteMaskInteraction::VisibleOutsideMask && q.masks.empty())
            q.maskInteraction = SpriteMaskInteraction::None;
    }
    out.push_back(std::move(q));
}

void AddParticles(const Camera& camera, const Camera::Projector& cam, const ParticleSystem& ps,
                  const Rect& pixelRect, std::vector<DrawQuad>& out) {
    const Transform* ct = camera.transform();
    // Particles are spread along the camera's own axes, so they face it whatever way the emitter
    // is turned.
    Vector3 right = ct->right(), up = ct->up();
    auto uv = ps.sprite.uvCorners();
    float aspect = 1;
    if (ps.sprite.valid()) {
        Vector2 s = ps.sprite.size();
        // A particle's size is its height, and the width follows the picture: a sprite twice as
        // wide as high, at size 1, covers 2 by 1 units. The check avoids dividing by a zero
        // height.
        if (s.y > 0) aspect = s.x / s.y;
    }
    for (const auto& p : ps.particles()) {
        if (p.color.a <= 0) continue;
        Vector3 hx = right * (p.size * 0.5f * aspect), hy = up * (p.size * 0.5f);
        DrawQuad q;
        q.texture = ps.sprite.texture;
        q.textureVersion = ps.sprite.texture ? ps.sprite.texture->version() : 0;
        // Corners run around the quad from lower left to lower right, upper right and upper left,
        // and are paired by index with the uv corners.
        q.vertices = Project(
            cam, {p.position - hx - hy, p.position + hx - hy, p.position + hx + hy, p.position - hx + hy},
            uv);
        q.color = p.color;
        q.source = &ps;
        if (!Outside(q.vertices, pixelRect)) out.push_back(std::move(q));
    }
}

}  // namespace

// Refills the frame from the current scene. Passes and overlay are emptied first, so a frame
// object can be used again without keeping old quads.
void RenderQueue::Build(DrawFrame& frame) {
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    frame.passes.clear();
    frame.overlay.clear();

    std::vector<Camera*> cameras = Camera::allCameras();
    std::erase_if(cameras, [](Camera* c) { return !c->isActiveAndEnabled(); });
    // Cameras with lower depth come first, and equal depths keep their listed order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Without an active camera the scene walk is skipped, but the canvases below are still built.
    SceneContents scene = cameras.empty() ? SceneContents{} : Collect();
    for (Camera* cam : cameras) {
        CameraPass pass;
        pass.camera = cam;
        pass.pixelRect = cam->pixelRect();
        pass.clearFlags = cam->clearFlags;
        pass.backgroundColor = cam->backgroundColor;
        pass.depth = cam->depth;

        Vector3 camPos = cam->transform()->position(), forward = cam->transform()->forward();
        struct Sorted {
            const WorldItem* item;
            float distance;
        };
        std::vector<Sorted> visible;
        for (const WorldItem& item : scene.items) {
            if (!LayerMask::Contains(cam->cullingMask, item.layer)) continue;
            const Component* c = item.sprite ? static_cast<const Component*>(item.sprite) : item.particles;
            // Depth along the view direction, not straight-line distance: a camera at z = -10
            // looking along +z sees an object at z = 0 at distance 10, however far it is to the
            // side.
            float distance = Vector3::Dot(c->transform()->position() - camPos, forward);
            // Particles live in the world, away from their emitter: judge them by their emitter.
            if (distance < cam->nearClipPlane || distance > cam->farClipPlane) continue;
            // Pointing into scene.items is fine because that vector no longer grows after Collect.
            visible.push_back({&item, distance});
        }
        std::sort(visible.begin(), visible.end(), [](const Sorted& a, const Sorted& b) {
            if (a.item->renderQueue != b.item->renderQueue) return a.item->renderQueue < b.item->renderQueue;
            if (a.item->sortingLayerValue != b.item->sortingLayerValue)
                return a.item->sortingLayerValue < b.item->sortingLayerValue;
            if (a.item->sortingOrder != b.item->sortingOrder)
                return a.item->sortingOrder < b.item->sortingOrder;
            // Farther items draw first so that nearer ones cover them. This counts just between
            // items equal in queue, layer and order; the index after it keeps full ties from
            // changing places between frames.
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.item->hierarchyIndex < b.item->hierarchyIndex;
        });

        std::vector<const SpriteMask*> masks;
        // Masks are filtered by the camera's layers but not by its near and far planes.
        for (const SpriteMask* m : scene.masks)
            if (LayerMask::Contains(cam->cullingMask, m->gameObject()->layer())) masks.push_back(m);

        const Camera::Projector projector(*cam);
        // A starting size only, since one particle system can add many quads.
        pass.quads.reserve(visible.size());
        for (const Sorted& s : visible) {
            if (s.item->sprite)
                AddSprite(projector, *s.item, masks, pass.pixelRect, pass.quads);
            else
                AddParticles(*cam, projector, *s.item->particles, pass.pixelRect, pass.quads);
        }
        frame.passes.push_back(std::move(pass));
    }

    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // Layout runs before the graphics build their quads, so these use this frame's rectangles.
        canvas->UpdateLayout();
        if (!canvas->rectTransform()) continue;
        for (const Graphic* g : canvas->GetGraphicsInDrawOrder()) {
            float alpha = CanvasGroup::EffectOn(g->gameObject()).alpha;
            // Skips what would be invisible, whether through its groups, its own colour or its
            // transition tint. The group alpha is passed on to BuildQuads, while the other two are
            // read here just for this test.
            if (alpha <= 0 || g->color.a * g->transitionTint().a <= 0) continue;
            g->BuildQuads(frame.overlay, alpha);
        }
    }
}

}  // namespace engine
