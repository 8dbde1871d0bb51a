#pragma once
// ExecuteEvents: delivery of one handler call to an object (see EventInterfaces.h for the rule).
// Components destroyed or disabled by an earlier handler of the same delivery are skipped.
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (c->IsAlive() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    /// The object, from `root` up through its parents, that handles H; null when none does.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Calls `method` on every enabled H of `target`; false when it has none.
    template <class H>
    static bool Execute(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        if (!CanHandle<H>(target)) return false;
        std::vector<std::pair<Ref<Component>, H*>> handlers;
        for (auto& c : target->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsAlive() && c->enabled())
                handlers.emplace_back(c.get(), h);
        for (auto& [component, handler] : handlers) {
            Component* live = component.get();
            if (!live || !live->isActiveAndEnabled()) continue;
            (handler->*method)(data);
        }
        return true;
    }

    /// Executes on the first handler from `root` upwards; returns that object, or null.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data,
                                        void (H::*method)(PointerEventData&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, data, method);
        return target;
    }
};

}  // namespace engine
