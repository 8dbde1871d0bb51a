/*
 * Owns the scene objects and drives them frame by frame. Objects enter through RegisterObject and
 * OnComponentAdded, Awaken takes their components through Awake and OnEnable and queues Start, and
 * Tick then runs starts, updates, routines and delayed calls in a fixed order. Callbacks may
 * create or destroy objects at almost any point, so loops work on snapshots, fixed counts or
 * moved-out batches. Destruction has two steps for the same reason: teardown runs the callbacks
 * and sets flags, and FlushDestroy later frees the memory. Raw pointers in the engine's lists rely
 * on that delay.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// Head of a chain of engines linked through previous_. Each constructor pushes itself and each
// destructor restores the one before, so nested engines must end in reverse order of their
// construction.
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options) {
    previous_ = current;
    current = this;
    if (options.seed != 0) Random::InitState(options.seed);
    // Created first, while dontDestroyScene_ is still 0, so CreateScene appends it; later scenes
    // are inserted in front. The handles become 1 here and 2 for "Untitled", yet "Untitled" comes
    // first in the list.
    dontDestroyScene_ = CreateScene("DontDestroyOnLoad");
    activeScene_ = CreateScene("Untitled");
}

Engine::~Engine() {
    // Tear down every object while the engine is still current, so OnDestroy may use it.
    for (int handle : SceneHandles())
        for (GameObject* root : SceneRoots(handle)) TearDown(root);
    scenes_.clear();
    // Coroutine frames go before the services and objects, so locals destroyed with a frame can
    // still reach both.
    for (auto& r : routines_) r->Destroy();
    routines_.clear();
    invokes_.clear();
    hooks_.clear();
    // Services go in reverse order of creation, before the objects' memory.
    while (!serviceOrder_.empty()) {
        // This extra reference keeps the service alive while its map entry is erased. Its
        // destructor then runs at the reset below, when FindService no longer finds it but still
        // finds the services created earlier.
        auto keep = serviceOrder_.back();
        serviceOrder_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == keep) {
                services_.erase(it);
                break;
            }
        keep.reset();
    }
    // These are raw pointers into the objects, so they are dropped before the objects are freed.
    components_.clear();
    objects_.clear();
    current = previous_;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    current->AssertMainThread("Current");
    return *current;
}

void Engine::AssertMainThread([[maybe_unused]] const char* what) const {
#ifdef ZORBLY_DEV_BUILD
    if (IsMainThread()) return;
    Log::Error(std::string("[Engine] Engine::") + what +
               "() was called off the engine's main thread; workers may touch only what their headers allow");
    std::abort();
#endif
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

// --- Frame ---------------------------------------------------------------------------------

void Engine::Tick(float deltaSeconds) {
    // Input hooks run before the clock moves: they get the unscaled step and still read the
    // previous frame's time and frame count. The later stages get the scaled step.
    RunHooks(FrameStage::Input, deltaSeconds);

    ++frameCount_;
    unscaledDeltaTime_ = deltaSeconds;
    unscaledTime_ += deltaSeconds;
    // At time scale 0.5 a step of 0.02 s moves game time by 0.01 s. At scale 0 game time stands
    // still, but frames still count and updates still run.
    deltaTime_ = deltaSeconds * timeScale_;
    time_ += deltaTime_;

    RunHooks(FrameStage::Audio, deltaTime_);
    RunHooks(FrameStage::Pointer, deltaTime_);
    RunStarts();
    RunUpdates(false);
    RunRoutines();
    RunInvokes();
    RunHooks(FrameStage::Tweens, deltaTime_);
    RunUpdates(true);
    RunHooks(FrameStage::Scenes, deltaTime_);
    FlushDestroy();
    RunHooks(FrameStage::Render, deltaTime_);
}

Engine::HookId Engine::AddStageHook(FrameStage stage, std::function<void(float)> fn) {
    HookId id = nextHook_++;
    hooks_.push_back({id, stage, std::move(fn)});
    return id;
}

// Only empties the function. Erasing the entry here would shift the indices of a RunHooks loop
// that may be calling us; RunHooks compacts the list once its loop is over.
void Engine::RemoveStageHook(HookId id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FrameStage stage, float dt) {
    // Fixed before the loop, so a hook added by a hook waits until its stage next runs.
    size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].stage != stage || !hooks_[i].fn) continue;
        // Called through a copy: the hook may add hooks, which can reallocate the list, or remove
        // itself, which empties the stored function while it runs.
        auto fn = hooks_[i].fn;
        fn(dt);
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
                 hooks_.end());
}

void Engine::RunStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        // A moved-from vector has no guaranteed content; clearing it makes sure that Starts queued
        // from here on land in an empty list.
        pendingStart_.clear();
        for (Component* c : batch) {
            // A component that is inactive now waits for its activation to be queued again.
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_) continue;
            if (!c->isActiveAndEnabled()) continue;
            // Set before the call, so that disabling and enabling the component inside Start does
            // not make Awaken queue it a second time.
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates(bool late) {
    // Components may be added during the pass, so it goes by index up to the old size. Destroyed
    // ones keep their slot until FlushDestroy, which keeps the indices steady.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

// --- Objects -------------------------------------------------------------------------------

void Engine::RegisterObject(std::unique_ptr<GameObject> go, Transform* parent) {
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    // A child takes its parent's scene, even when a build targets another one. Only roots go to
    // targetScene() and into that scene's root list.
    if (parent) {
        // The transform does not exist yet; the parent link is made once it is attached.
        raw->sceneHandle_ = parent->gameObject()->sceneHandle_;
        pendingParent_.emplace_back(raw, parent);
    } else {
        raw->sceneHandle_ = targetScene();
        if (SceneSlot* s = FindScene(raw->sceneHandle_)) s->roots.push_back(raw);
    }
}

void Engine::OnComponentAdded(Component* c) {
    GameObject* go = c->gameObject();
    // Only the object's own transform completes the parent link that RegisterObject left in
    // pendingParent_.
    if (auto* t = dynamic_cast<Transform*>(c); t && t == go->transform_) {
        for (auto it = pendingParent_.begin(); it != pendingParent_.end(); ++it)
            if (it->first == go) {
                t->parent_ = it->second;
                GameObject::HierarchyChanged();
                t->MarkSubtreeStale();
                it->second->children_.push_back(t);
                pendingParent_.erase(it);
                break;
            }
    }
    components_.push_back(c);
    // While a build is open the component only joins the queue that EndBuild works through.
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    // A component on an inactive object is left alone here; ActivateTree finds it through its
    // object later.
    if (go->activeInHierarchy()) Awaken(c);
}

// Brings a component as far along as its state allows and may be called repeatedly: each flag is
// set before its callback, so no step repeats, even if the callback leads back here. Awake needs
// no enabled component, OnEnable does.
void Engine::Awaken(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component; its memory is still there until FlushDestroy, so
        // the flag can be read.
        if (c->destroyed_) return;
    }
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    // The state is tested afresh because OnEnable may have disabled the component. startQueued_
    // keeps it from being queued twice.
    if (!c->started_ && !c->startQueued_ && c->isActiveAndEnabled()) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
}

void Engine::BeginBuild(int sceneHandle) {
    ++buildDepth_;
    // Without a handle a nested build inherits the scene of the one around it: after
    // BeginBuild(3), a plain BeginBuild() pushes 3 again.
    buildScene_.push_back(sceneHandle > 0 ? sceneHandle : targetScene());
}

void Engine::EndBuild() {
    assert(buildDepth_ > 0);
    buildScene_.pop_back();
    // Inner builds only close their scene; the outermost one awakes the components.
    if (--buildDepth_ > 0) return;
    // Awake in the order the components were added; a component whose object is inactive
    // waits for its first activation.
    while (!pendingAwake_.empty()) {
        // The depth is 0 by now, so components added directly by an Awake are awoken at once by
        // OnComponentAdded instead of joining this queue.
        auto batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (Component* c : batch)
            if (!c->destroyed_ && c->gameObject()->activeInHierarchy()) Awaken(c);
    }
}

// The caller passes the state from before its change. Toggling an object under an inactive parent
// changes nothing in the hierarchy and so ends at the first check.
void Engine::OnActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
    bool now = go->activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (buildDepth_ > 0 && now) return;  // EndBuild awakes whatever is active then
    if (now)
        ActivateTree(go);
    else
        DeactivateTree(go);
}

void Engine::ActivateTree(GameObject* go) {
    // An object switched off itself keeps its whole subtree inactive, so the descent stops here.
    if (!go->activeSelf_ || go->destroyed_) return;
    // Copy: Awake/OnEnable may add components or children.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) Awaken(c);
    // Copied after the components have awoken, so children they created are visited too; Awaken
    // skips the steps those have already taken.
    auto children = go->transform_->children_;
    for (Transform* child : children) ActivateTree(child->gameObject());
}

void Engine::DeactivateTree(GameObject* go) {
    if (go->destroyed_) return;
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Deactivation ends coroutines for good, while delayed calls by name stay scheduled. Those
        // are cancelled only by teardown or on request.
        StopRoutines(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    auto children = go->transform_->children_;
    // A child that is switched off itself was already inactive and has had its OnDisable.
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) DeactivateTree(child->gameObject());
}

void Engine::OnEnabledChanged(Component* c) {
    // On an inactive object or before Awake the flag alone is enough, since Awaken reads enabled_
    // when the time comes.
    if (!c->gameObject()->activeInHierarchy() || !c->awoken_) return;
    if (c->enabled_) {
        Awaken(c);
    } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
}

void Engine::MarkForDestroy(Object* object, float delaySeconds) {
    // The life token can still be asked after the object is freed, so a stale entry does no harm.
    // A zero or negative delay is due at once and is handled by the next FlushDestroy, even at
    // time scale 0.
    delayedDestroy_.push_back({object, object->lifeToken(), time_ + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        TearDown(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        TearDownComponent(c);
}

void Engine::TearDownComponent(Component* c) {
    if (c->destroyed_) return;
    // Hierarchy walks and teardown reach an object through its transform, so it has to last as
    // long as the object.
    if (c == c->gameObject()->transform_) {
        Log::Error("[GameObject] A Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    StopRoutines(c);
    CancelInvokes(c, nullptr);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    // Set before OnDestroy, so a destroy requested from there returns at the first check.
    c->destroyed_ = true;
    // OnDestroy pairs with Awake: a component that never awoke gets neither.
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
    destroyQueued_ = true;
}

void Engine::TearDown(GameObject* go) {
    if (go->destroyed_) return;
    // Children first see their parent going: OnDisable runs top-down while the tree is intact,
    // then every component is destroyed, parent before children.
    if (go->activeInHierarchy()) DeactivateTree(go);
    // The subtree is listed before any OnDestroy runs, because those callbacks may change the
    // tree.
    std::vector<GameObject*> order;
    go->Walk(true, [&](const GameObject* g) {
        order.push_back(const_cast<GameObject*>(g));
        return true;
    });
    GameObject::HierarchyChanged();
    for (GameObject* g : order) {
        g->destroyed_ = true;
        for (auto& c : g->components_) {
            Component* comp = c.get();
            // A component destroyed on its own stays in this list until the flush and must not get
            // OnDestroy twice.
            if (comp->destroyed_) continue;
            StopRoutines(comp);
            CancelInvokes(comp, nullptr);
            comp->destroyed_ = true;
            if (comp->awoken_) comp->OnDestroy();
            comp->MarkDead();
        }
        g->MarkDead();
    }
    // Unlink the subtree from its parent or scene now, so no walk finds it any more.
    int scene = go->sceneHandle_;
    // Only the top object is unlinked. Links inside the subtree stay until FlushDestroy cuts them.
    if (go->transform_->parent_)
        go->transform_->DetachFromParent();
    else if (SceneSlot* s = FindScene(scene))
        s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), go), s->roots.end());
    destroyQueued_ = true;
}

void Engine::FlushDestroy() {
    // Delayed destroys that are due (and whose object still lives).
    if (!delayedDestroy_.empty()) {
        std::vector<PendingDestroy> due;
        // Moves the due entries to the back and keeps the order within both groups. They are
        // copied out and erased before any teardown, since OnDestroy may mark more objects and
        // grow the list; those wait for the next flush.
        auto it =
            std::stable_partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                                  [&](const PendingDestroy& p) { return p.due > time_ + TIME_EPSILON; });
        due.assign(it, delayedDestroy_.end());
        delayedDestroy_.erase(it, delayedDestroy_.end());
        for (auto& p : due)
            if (p.token->alive) DestroyNow(p.object);
    }
    if (!destroyQueued_) return;
    destroyQueued_ = false;

    // The raw pointer lists are purged first, while the flags they point to can still be read.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingAwake_, [](Component* c) { return c->destroyed_; });
    // Components destroyed on their own leave their objects.
    for (auto& go : objects_) {
        // Components of a destroyed object are freed together with it below.
        if (go->destroyed_) continue;
        std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    // Objects are freed children first, so no destructor sees a freed parent.
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& go : objects_)
        if (go->destroyed_) dead.push_back(std::move(go));
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g; });
    // Runs in reverse order of creation. Each transform's links are cut before its object is
    // freed, so its destructor has no children or parent to follow.
    for (auto it = dead.rbegin(); it != dead.rend(); ++it) {
        (*it)->transform_->children_.clear();
        (*it)->transform_->parent_ = nullptr;
        it->reset();
    }
    // The slots in dead are null by now but still counted, so this is true whenever an object was
    // freed.
    if (!dead.empty()) GameObject::HierarchyChanged();
}

size_t Engine::ObjectCount() const {
    // Objects that are torn down but not yet freed are left out.
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& g) { return !g->destroyed_; }));
}

// --- Scenes --------------------------------------------------------------------------------

int Engine::CreateScene(const std::string& name) {
    SceneSlot s;
    s.handle = nextSceneHandle_++;
    s.name = name;
    // Keep the DontDestroyOnLoad scene last.
    if (dontDestroyScene_ != 0)
        scenes_.insert(scenes_.end() - 1, std::move(s));
    else
        scenes_.push_back(std::move(s));
    // The slot has been moved from, so the handle is derived from the counter.
    return nextSceneHandle_ - 1;
}

void Engine::DestroyScene(int handle) {
    if (handle == dontDestroyScene_) return;
    SceneSlot* s = FindScene(handle);
    if (!s) return;
    // A copy, because TearDown removes each root from the slot's own list.
    auto roots = s->roots;
    for (GameObject* r : roots)
        if (r->IsAlive()) TearDown(r);
    // Erased by handle rather than through s: OnDestroy may have created a scene and so moved the
    // slots.
    std::erase_if(scenes_, [&](const SceneSlot& x) { return x.handle == handle; });
    if (activeScene_ == handle) {
        // The first remaining ordinary scene takes over. With none left the active handle stays 0,
        // which matches no slot because handles start at 1.
        activeScene_ = 0;
        for (auto& x : scenes_)
            if (x.handle != dontDestroyScene_) {
                activeScene_ = x.handle;
                break;
            }
    }
}

void Engine::SetActiveScene(int handle) {
    if (FindScene(handle)) activeScene_ = handle;
}

const std::string& Engine::SceneName(int handle) const {
    // Gives unknown handles a lasting object to refer to, since the function returns a reference.
    static const std::string none;
    const SceneSlot* s = FindScene(handle);
    return s ? s->name : none;
}

bool Engine::SceneExists(int handle) const {
    return FindScene(handle) != nullptr;
}

std::vector<int> Engine::SceneHandles() const {
    std::vector<int> out;
    for (auto& s : scenes_) out.push_back(s.handle);
    return out;
}

std::vector<GameObject*> Engine::SceneRoots(int handle) const {
    const SceneSlot* s = FindScene(handle);
    if (!s) return {};
    std::vector<GameObject*> out;
    // During a teardown a dead root stays listed until its callbacks are done, hence the filter.
    for (GameObject* g : s->roots)
        if (g->IsAlive()) out.push_back(g);
    return out;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    if (go->transform_->parent_) {
        Log::Warning("[Engine] DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    int old = go->sceneHandle_;
    if (SceneSlot* s = FindScene(old)) std::erase(s->roots, go);
    go->Walk(true, [&](const GameObject* g) {
        const_cast<GameObject*>(g)->sceneHandle_ = dontDestroyScene_;
        return true;
    });
    // This slot exists for the engine's whole running time, as DestroyScene refuses to remove it.
    // The erase above keeps an object that is already here from being listed twice.
    FindScene(dontDestroyScene_)->roots.push_back(go);
}

void Engine::RootsChanged(GameObject* go, int oldScene) {
    // Called after a reparent: keep the scenes' root lists and the subtree's scene in step.
    if (SceneSlot* s = FindScene(oldScene)) std::erase(s->roots, go);
    // The object's own sceneHandle_ must already name the new scene: it selects the root list here
    // and is copied to the whole subtree below.
    if (!go->transform_->parent_) {
        if (SceneSlot* s = FindScene(go->sceneHandle_)) s->roots.push_back(go);
    }
    int scene = go->sceneHandle_;
    go->Walk(true, [&](const GameObject* g) {
        const_cast<GameObject*>(g)->sceneHandle_ = scene;
        return true;
    });
}

// The pointer holds only until scenes_ changes. Keep the handle, not the slot, across anything
// that runs callbacks.
Engine::SceneSlot* Engine::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const Engine::SceneSlot* Engine::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

// --- Invoke --------------------------------------------------------------------------------

void Engine::AddInvoke(Component* owner, std::string name, float delay, float repeat,
                       std::function<void()> fn) {
    if (!owner || !owner->IsAlive()) return;
    // Due times are in game time, so a pause holds them back. The order number breaks ties and
    // identifies the entry in RunInvokes.
    invokes_.push_back({owner, owner->lifeToken(), std::move(name), time_ + std::max(0.0f, delay), repeat,
                        invokeOrder_++, std::move(fn)});
}

void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    // Entries are marked, not erased, so a callback may cancel while RunInvokes is at work. A null
    // name matches each call of the owner.
    for (auto& inv : invokes_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Engine::HasInvoke(const Component* owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& inv) {
        return !inv.cancelled && inv.owner == owner && inv.token->alive && (!name || inv.name == *name);
    });
}

void Engine::RunInvokes() {
    // Due calls run in the order they fall due (ties: the order they were made). Calls added
    // while running wait for a later frame; a cancel takes effect at once.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        auto& inv = invokes_[i];
        if (!inv.cancelled && inv.token->alive && inv.due <= time_ + TIME_EPSILON) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due
                                                  : invokes_[a].order < invokes_[b].order;
    });
    // From here on entries are known by their order number and looked up again before each call,
    // because a callback may grow invokes_ and move its entries.
    std::vector<uint64_t> dueOrders;
    for (size_t i : due) dueOrders.push_back(invokes_[i].order);
    for (uint64_t order : dueOrders) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(),
                               [&](const InvokeEntry& e) { return e.order == order; });
        if (it == invokes_.end() || it->cancelled || !it->token->alive) continue;
        // Copied, since the callback may add invokes and thereby relocate the stored function
        // while it runs.
        auto fn = it->fn;
        // Steps from the due time, not from now, so repeats do not drift. Each entry runs at most
        // once a frame: due at 1.0 with repeat 0.1, a frame at 1.35 calls it once and sets 1.1,
        // and the next frame calls it again.
        if (it->repeat > 0)
            it->due += it->repeat;
        else
            it->cancelled = true;
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.token->alive; });
}

// --- Routines ------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("[Routine] Coroutine couldn't be started because the game object '" +
                     (owner ? owner->name() : std::string("?")) + "' is inactive");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    auto h = routine.Release();
    state->owner = owner;
    state->ownerToken = owner->lifeToken();
    state->root = h;
    state->leaf = h;
    state->order = invokeOrder_++;
    h.promise().state = state.get();
    // Listed before its first step, so StopRoutines can find it even when the routine's own code
    // calls it.
    routines_.push_back(state);
    // Destroying a coroutine frame that is executing is undefined behaviour. While this flag is
    // set a stop only marks the state, and the code after resume() destroys it.
    state->running = true;
    // The first stretch runs right here, inside the caller, up to the first wait.
    state->leaf.resume();
    state->running = false;
    if (state->finished || state->stopped) state->Destroy();
    return RoutineHandle(state);
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.state();
    if (!s || s->finished || s->stopped) return;
    s->stopped = true;
    if (!s->running) s->Destroy();
}

void Engine::StopRoutines(const Component* owner) {
    // Stopped entries stay in the list, which RunRoutines may be walking; it drops them at its
    // end.
    for (auto& s : routines_)
        if (s->owner == owner && !s->finished && !s->stopped) {
            s->stopped = true;
            if (!s->running) s->Destroy();
        }
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& s) { return !s->finished && !s->stopped; }));
}

void Engine::RunRoutines() {
    size_t n = routines_.size();
    // The bound is the old size, so routines started during this pass are first looked at in the
    // next frame.
    for (size_t i = 0; i < n; ++i) {
        auto s = routines_[i];  // copy: starting a routine may grow the list
        if (s->finished || s->stopped) continue;
        if (!s->ownerToken->alive) {
            s->stopped = true;
            s->Destroy();
            continue;
        }
        // A routine with suspendedFrame 10 resumes in frame 11 at the earliest, so one that waits
        // in Update is not resumed later in that same frame.
        if (s->suspendedFrame >= frameCount_) continue;
        if (s->ready && !s->ready()) continue;
        // The old wait is cleared before resuming, so that the next one starts from a blank state
        // and SecondsUntilScheduledWork does not read a stale wake time.
        s->ready = nullptr;
        s->wakeAt = -1;
        s->running = true;
        s->leaf.resume();
        s->running = false;
        if (s->finished || s->stopped) s->Destroy();
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished || s->stopped; });
}

// --- Pacing ----------------------------------------------------------------------------------

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // A request for 500 becomes 240 and one for 0 becomes 1, each with a warning.
    int clamped = std::clamp(framesPerSecond, MIN_FRAME_RATE, MAX_FRAME_RATE);
    if (clamped != framesPerSecond)
        Log::Warning("[Engine] Target frame rate " + std::to_string(framesPerSecond) +
                     " is out of range; using " + std::to_string(clamped));
    targetFrameRate_ = clamped;
}

Engine::WakeSourceId Engine::AddWakeSource(std::function<double()> secondsUntilDue) {
    WakeSourceId id = nextWakeSource_++;
    wakeSources_.emplace_back(id, std::move(secondsUntilDue));
    return id;
}

void Engine::RemoveWakeSource(WakeSourceId id) {
    std::erase_if(wakeSources_, [id](const auto& w) { return w.first == id; });
}

double Engine::SecondsUntilScheduledWork() const {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    if (!pendingStart_.empty() || !pendingAwake_.empty() || !pendingParent_.empty() || destroyQueued_)
        return 0;
    // Game-time waits run slower or faster than real time with the time scale.
    auto inGameTime = [this](double due) {
        if (due <= time_) return 0.0;
        // Converts to real seconds: 2 s of game time at scale 0.5 take 4 s. At scale 0 the moment
        // does not come, so it does not limit the sleep.
        return timeScale_ > 0 ? (due - time_) / timeScale_ : NEVER;
    };
    double soonest = NEVER;
    for (const InvokeEntry& inv : invokes_)
        if (!inv.cancelled && inv.token->alive) soonest = std::min(soonest, inGameTime(inv.due));
    for (const PendingDestroy& d : delayedDestroy_)
        if (d.token->alive) soonest = std::min(soonest, inGameTime(d.due));
    for (const auto& r : routines_) {
        if (r->finished || r->stopped) continue;
        if (r->wakeAt < 0 || !r->ready) return 0;  // a frame, a predicate or a nested start
        // Waits on unscaled time are already in real seconds and ignore the time scale; the others
        // are converted.
        soonest = std::min(
            soonest, r->wakeUnscaled ? std::max(0.0, r->wakeAt - unscaledTime_) : inGameTime(r->wakeAt));
    }
    // A source that is overdue may answer below 0, which counts as work for the next frame.
    for (const auto& [id, due] : wakeSources_) soonest = std::min(soonest, std::max(0.0, due()));
    return soonest;
}

}  // namespace engine
