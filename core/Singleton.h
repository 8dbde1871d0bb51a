#pragma once
// Singleton<T>: the generic base of the components reached from everywhere (Manager, UIManager,
// ScreenManager).
//
//   class ScreenManager : public Singleton<ScreenManager> { ... };
//   if (ScreenManager* screens = ScreenManager::Instance()) screens->ShowScreen(title);
//
// Contract:
// - Instance() answers the one active T of the loaded scenes. When there is none, it creates an
//   object "(singleton) <T>" with a T and marks it to survive scene changes. When there are
//   several, it logs an error and answers the first found.
// - Once the instance has been destroyed, the application is taken to be shutting down:
//   Instance() logs a warning and answers null, so nothing is re-created during teardown.
// - Class-wide state (the lock, the instance, the quitting flag) is one set per T. The quitting
//   flag belongs to one run of the engine: it is cleared by itself when Instance() is asked for
//   under a newer engine than the one it was set under (each test makes its own engine), and
//   ResetForTests() clears everything at once.
// - The lock is a plain std::mutex guarding the lookup. Nothing under it re-enters Instance():
//   the creation step of the base decides from a count of the components, not from Instance().
// - Main thread; the lock only keeps a stray worker-thread lookup from racing the main thread.
#include <cxxabi.h>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "core/Debug.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace singleton_detail {

/// One per engine: tells apart the runs of the engine, so a flag set while one engine shut down
/// does not outlive it. Ids are never reused, unlike engine addresses.
struct EngineRun {
    explicit EngineRun(engine::Engine&) : id(++nextId) {}
    uint64_t id;
    static inline std::atomic<uint64_t> nextId{0};
};

/// Id of the current engine's run; 0 with no engine.
inline uint64_t CurrentRunId() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().Service<EngineRun>().id : 0;
}

/// The unqualified class name of T ("Manager", "ScreenManager").
template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : typeid(T).name();
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace singleton_detail

template <class T>
class Singleton : public engine::Component {
public:
    /// The one T, found or created; null (with a warning) once the instance has been destroyed.
    static T* Instance() {
        ClearQuittingOfEarlierRun();
        if (applicationIsQuitting) {
            Debug::LogWarning(
                "[Singleton] Instance '" + singleton_detail::TypeName<T>() +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(_lock);
        if (!_instance) {
            auto found = engine::GameObject::FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                Debug::LogError(
                    "[Singleton] Something went really wrong - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return _instance.get();
            }
            if (!_instance) {
                engine::GameObject* singleton = engine::GameObject::Create();
                T* created = singleton->AddComponent<T>();
                _instance = created;
                singleton->SetName("(singleton) " + singleton_detail::TypeName<T>());
                MarkToSurvive(singleton);
            }
        }
        return _instance.get();
    }

    /// The live instance, or the first active T of the loaded scenes, or null: never creates one
    /// and never logs. For components that only use a T when the scene has one.
    static T* Existing() {
        if (T* t = _instance.get()) return t;
        return engine::GameObject::FindObjectOfType<T>();
    }

    /// Forgets the instance and clears the quitting flag of T.
    static void ResetForTests() {
        std::lock_guard<std::mutex> guard(_lock);
        _instance.Reset();
        applicationIsQuitting = false;
        quittingRun_ = 0;
    }

    /// Set when the instance is destroyed; read by Instance(). See the header comment for runs.
    static inline bool applicationIsQuitting = false;

    /// Creation step of the base: the first T survives scene changes; a second one removes
    /// its own object. Derived classes with their own creation step do not call it.
    void Awake() override {
        if (engine::GameObject::FindObjectsOfType<T>().size() < 2) {
            // Fewer than two: this component is the instance.
            MarkToSurvive(gameObject());
        } else {
            dismissedDuplicate_ = true;
            engine::Object::Destroy(gameObject());
        }
    }

    /// The destroyed instance marks the application as quitting. A duplicate removed by the
    /// creation step does not: the instance it made way for is still there.
    void OnDestroy() override {
        if (dismissedDuplicate_) return;
        applicationIsQuitting = true;
        quittingRun_ = singleton_detail::CurrentRunId();
    }

protected:
    Singleton() = default;

private:
    static void ClearQuittingOfEarlierRun() {
        if (applicationIsQuitting && quittingRun_ != singleton_detail::CurrentRunId()) {
            applicationIsQuitting = false;
            quittingRun_ = 0;
        }
    }
    /// Only a root object can move to the scene that survives scene changes; an instance placed
    /// deeper in the hierarchy lives and dies with its scene.
    static void MarkToSurvive(engine::GameObject* go) {
        if (go && go->transform()->parent() == nullptr) engine::Engine::Current().DontDestroyOnLoad(go);
    }

    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline uint64_t quittingRun_ = 0;
    bool dismissedDuplicate_ = false;
};
