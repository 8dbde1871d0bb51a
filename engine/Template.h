#pragma once
// Template: a registered builder of an object tree, loaded by resource path (Resources.h) and
// instantiated any number of times. Each Instantiate builds fresh, independent objects.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct TemplateDefinition {
    /// Main thread: creates the tree under `parent` (null: a root of the target scene) and
    /// returns its root.
    std::function<GameObject*(Transform* parent)> build{};
    /// Any thread, once per loaded template: asset preparation (textures, cues) that needs no
    /// scene object. May be empty.
    std::function<void()> prepare{};
};

class Template {
public:
    Template(std::string path, std::shared_ptr<const TemplateDefinition> definition);

    const std::string& path() const { return path_; }
    const std::shared_ptr<const TemplateDefinition>& definition() const { return definition_; }

    /// Builds a new copy inside an engine build scope (main thread): every Awake of the copy runs
    /// after the whole tree exists, so the builder sets fields first. Returns the root, or null
    /// (with an error) when the builder made nothing.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    /// Runs the prepare step the first time (on the calling thread, which may be a worker);
    /// later calls return once it has finished.
    void Prepare() const;
    bool prepared() const;

private:
    std::string path_;
    std::shared_ptr<const TemplateDefinition> definition_;
    mutable std::once_flag prepareOnce_;
    mutable std::mutex stateMutex_;
    mutable bool prepared_ = false;
};

using TemplatePtr = std::shared_ptr<Template>;

}  // namespace engine
