#pragma once
// Scene: a value naming one loaded scene of the current engine (a handle plus the name it was
// loaded under). Copies stay valid after the scene is unloaded: isLoaded() turns false and
// GetRootGameObjects() returns nothing, while handle() and name() still say which scene it was.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    /// The invalid scene (what lookups return when nothing matches).
    Scene() = default;
    Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

    /// > 0 for a scene that was loaded; never reused within an engine.
    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    bool IsValid() const { return handle_ > 0; }
    /// True while the scene is loaded in the current engine.
    bool isLoaded() const;
    /// The scene's live root objects, in creation order; empty once unloaded.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
    std::string name_;
};

}  // namespace engine
