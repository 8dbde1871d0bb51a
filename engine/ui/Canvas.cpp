/*
 * Fits root canvases to the screen and lists canvases and graphics in draw order. UpdateLayout
 * runs on enable and on every Update, takes the scale factor from an enabled CanvasScaler and
 * writes only the RectTransform values that differ. Nested canvases are left to their root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The flag limits the warning to once per canvas, since the layout asks again on every Update.
RectTransform* Canvas::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt && !warnedTransform_) {
        Log::Warning(
            "[Canvas] '" + gameObject()->name() +
            "' has no RectTransform; create it with GameObject::Create<RectTransform>. It is not drawn.");
        warnedTransform_ = true;
    }
    return rt;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

// Walks all the way up, overwriting the result at each Canvas found, so the topmost one wins.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::OnEnable() {
    UpdateLayout();
}
void Canvas::Update() {
    UpdateLayout();
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Without an enabled scaler, scaleFactor keeps the value it had.
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ComputeScaleFactor(screen);
    if (scaleFactor <= 0) scaleFactor = 1;
    float s = scaleFactor;

    if (rt->anchorMin() != Vector2{} || rt->anchorMax() != Vector2{}) {
        rt->SetAnchorMin({});
        rt->SetAnchorMax({});
    }
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // A 1280x800 screen at factor 2 gives a rect of 640x400 units.
    Vector2 size{screen.x / s, screen.y / s};
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    // World space of the canvas is screen pixels: centred on the screen, one unit = s pixels.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it, so the world scale is s: factor 2 under a parent
    // scaled by 4 needs a local scale of 0.5. A zero parent scale is skipped to avoid dividing by
    // zero.
    auto safe = [](float v, float d) { return d == 0 ? v : v / d; };
    Vector3 scale{safe(s, parentScale.x), safe(s, parentScale.y), safe(1, parentScale.z)};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
    // With the pivot in the middle, this position makes the rect run from (0, 0) to the screen
    // size.
    Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (rt->position() != centre) rt->SetPosition(centre);
}

std::vector<Graphic*> Canvas::GetGraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    gameObject()->Walk(false, [&](const GameObject* go) {
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->enabled()) out.push_back(g);
        return true;
    });
    return out;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : GameObject::FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    // Stability keeps canvases of equal sortingOrder in the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace engine
