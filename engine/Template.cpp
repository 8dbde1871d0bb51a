/*
 * Turns a template definition into live objects. Preparation runs at most once per Template,
 * whether a worker calls Prepare early or Instantiate reaches it first; the build step runs on
 * every Instantiate.
 */
#include "engine/Template.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Template::Template(std::string path, std::shared_ptr<const TemplateDefinition> definition)
    : path_(std::move(path)), definition_(std::move(definition)) {}

void Template::Prepare() const {
    // Exceptions are caught inside the callback because one leaving it would keep the flag unset,
    // and the next call would prepare again. A failed preparation therefore still counts as
    // prepared.
    std::call_once(prepareOnce_, [this] {
        if (definition_ && definition_->prepare) {
            try {
                definition_->prepare();
            } catch (const std::exception& e) {
                Log::Error("[Template] Preparing '" + path_ + "' failed: " + e.what());
            } catch (...) {
                Log::Error("[Template] Preparing '" + path_ + "' failed");
            }
        }
        // Taken only for the flag, so prepared() can answer while a long preparation is still
        // running.
        std::lock_guard lock(stateMutex_);
        prepared_ = true;
    });
}

bool Template::prepared() const {
    std::lock_guard lock(stateMutex_);
    return prepared_;
}

GameObject* Template::Instantiate(Transform* parent) const {
    if (!definition_ || !definition_->build) {
        Log::Error("[Template] Template '" + path_ + "' has no builder");
        return nullptr;
    }
    // Comes before the build scope opens, and blocks if another thread is still preparing.
    Prepare();
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = definition_->build(parent);
    engine.EndBuild();
    if (!root) Log::Error("[Template] Template '" + path_ + "' built nothing");
    return root;
}

}  // namespace engine
