#pragma once
// ComponentRegistry<T>: the enabled components of one kind in the current engine, in the order
// they were enabled. Components add themselves in OnEnable and remove themselves in OnDisable,
// so lookups (cameras, colliders, raycasters) need no walk over the scenes.
#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace engine {

template <class T>
class ComponentRegistry {
public:
    explicit ComponentRegistry(Engine&) {}
    static ComponentRegistry& Of() { return Engine::Current().Service<ComponentRegistry<T>>(); }

    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    /// Copy: callers may enable or disable components while walking it.
    std::vector<T*> items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
