// Scenes by name: the frame schedule of background loads, held activation, single and additive
// modes, unloading, awaiting operations from routines, and the failure paths.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/Recorders.h"

using namespace engine;

namespace {

// Exercises loading and unloading scenes by name through a live Engine that is ticked frame by
// frame. A test registers a scene definition with an optional prepare step and a build step,
// requests an operation, then steps frames while checking progress, callbacks and which objects
// exist. Probe components and some build steps append to the shared journal, so building, waking
// and destruction can be compared as one ordered list. The fixture empties the journal before a
// test and unregisters the test's scenes after it, since both are reached through state that is
// not part of the fixture object.
std::vector<std::string> journal;

class Probe : public Component {
public:
    void Awake() override { journal.push_back(name() + ".Awake"); }
    void OnDestroy() override { journal.push_back(name() + ".OnDestroy"); }
};

// Log lines seen while the test runs (the shared recorder of the test support).
using LogCapture = testing_support::LogRecorder;

class SceneManagerTest : public ::testing::Test {
protected:
    // The journal is a namespace-level variable, so entries from an earlier test would otherwise
    // upset the exact list comparisons.
    void SetUp() override { journal.clear(); }
    // Runs before the fixture's members are destroyed, so the names are removed while the engine
    // still exists.
    void TearDown() override {
        for (auto& name : registered_) SceneManager::UnregisterScene(name);
    }

    // Tests register through this helper rather than through SceneManager directly, because
    // TearDown can only unregister names recorded here.
    void Register(const std::string& name, SceneDefinition definition) {
        SceneManager::RegisterScene(name, std::move(definition));
        registered_.push_back(name);
    }
    /// A scene whose builder makes one root object (with a Probe) per name.
    void RegisterRoots(const std::string& name, std::vector<std::string> roots,
                       std::function<void()> prepare = {}) {
        // The builder holds its own copy of the names: it runs frames later, when the parameter of
        // this helper is long gone. An omitted prepare leaves an empty function in the definition.
        Register(name, {.prepare = std::move(prepare), .build = [roots] {
                            for (auto& r : roots) GameObject::Create(r)->AddComponent<Probe>();
                        }});
    }
    void Frame() { engine.Tick(1.0f / 60); }
    // Keeps the order in which the scene lists its roots, so comparing the result checks order as
    // well as content.
    static std::vector<std::string> RootNames(const Scene& s) {
        std::vector<std::string> out;
        for (GameObject* go : s.GetRootGameObjects()) out.push_back(go->name());
        return out;
    }

    // Declared before the engine, so it is constructed first and destroyed last and exists for the
    // engine's whole lifetime.
    LogCapture log;
    Engine engine;

private:
    std::vector<std::string> registered_;
};

// In deterministic mode a load takes four frames: three that step the progress and one that builds
// the scene and completes the operation. The preparation must have run on another thread by the
// third.
TEST_F(SceneManagerTest, AsyncLoadStepsProgressOnWorkerAndBuildsInTheFourthFrame) {
    // Atomic because the worker writes it while the main thread may read it. The plain thread id
    // beside it is compared only once the operation is done.
    std::atomic<bool> prepared{false};
    std::thread::id prepareThread;
    RegisterRoots("Meadow", {"Tree"}, [&] {
        prepareThread = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // slower than a frame
        prepared = true;
    });
    int completedCount = 0, loadedCount = 0;
    LoadSceneMode loadedMode = LoadSceneMode::Single;
    SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode mode) {
        ++loadedCount;
        loadedMode = mode;
        EXPECT_EQ(s.name(), "Meadow");
    });

    auto op = SceneManager::LoadSceneAsync("Meadow", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    op->completed.Add([&](AsyncOperation& done) {
        ++completedCount;
        EXPECT_TRUE(done.isDone());
    });
    // No frame has been ticked since the request, so no step has been taken yet.
    EXPECT_EQ(op->progress(), 0.0f);

    // Deterministic mode: the same frame count however slow the preparation is.
    const float expected[] = {0.3f, 0.6f, 0.9f};
    // The comparison is exact, so progress must hit these very floats. Adding 0.3f three times,
    // for example, gives a float one step above 0.9f and would fail the last round.
    for (float p : expected) {
        Frame();
        EXPECT_EQ(op->progress(), p);
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(GameObject::Find("Tree"), nullptr);
    }
    EXPECT_TRUE(prepared);  // the 0.9 step waited for the worker
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(op->failed());
    EXPECT_NE(GameObject::Find("Tree"), nullptr);
    EXPECT_NE(prepareThread, std::this_thread::get_id());
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(loadedCount, 1);
    EXPECT_EQ(loadedMode, LoadSceneMode::Additive);
    // One more frame shows that completion is raised once and not repeated for a finished
    // operation.
    Frame();
    EXPECT_EQ(completedCount, 1);
}

// A held operation may prepare but not activate: it waits at 0.9 for as long as activation is
// disallowed, then finishes in the first frame after it is allowed.
TEST_F(SceneManagerTest, HeldActivationStaysAtExactlyPointNineWithoutBuilding) {
    std::atomic<bool> prepared{false};
    RegisterRoots("Held", {"Curtain"}, [&] { prepared = true; });
    auto op = SceneManager::LoadSceneAsync("Held", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    // Ten times the four frames a free load needs, so the hold cannot be mistaken for a load that
    // is merely still stepping.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(prepared);
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("Curtain"), nullptr);
    // While held, the scene cannot be looked up by name and is not counted; the one scene counted
    // is the start-up scene.
    EXPECT_FALSE(SceneManager::GetSceneByName("Held").IsValid());
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    op->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Curtain"), nullptr);
    EXPECT_TRUE(SceneManager::GetSceneByName("Held").isLoaded());
}

// With determinism off, a frame does not wait for the worker. The progress stops at 0.9 until the
// preparation ends, and the scene is built in a later frame.
TEST_F(SceneManagerTest, WithoutDeterminismPreparationStartsAtRequestAndHoldsUntilItEnds) {
    SceneManager::SetDeterministic(false);
    std::promise<void> gate;
    // A shared_future can be copied, which the prepare callback needs in order to be stored in a
    // std::function; a plain future can only be moved.
    std::shared_future<void> open = gate.get_future().share();
    std::promise<void> started;
    RegisterRoots("Slow", {"Rock"}, [&started, open] {
        started.set_value();
        open.wait();
    });
    auto op = SceneManager::LoadSceneAsync("Slow", LoadSceneMode::Additive);
    // The worker runs before any frame has been ticked.
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    for (int i = 0; i < 10; ++i) Frame();  // never blocks
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("Rock"), nullptr);

    gate.set_value();
    // How soon the worker's end is noticed depends on real time, so frames are ticked with short
    // sleeps, up to 2000 times, until the operation is done.
    for (int i = 0; i < 2000 && !op->isDone(); ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Rock"), nullptr);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheFirstSceneItsObjectsAndTheActiveScene) {
    RegisterRoots("First", {"A"});
    RegisterRoots("Second", {"B", "C"});
    // The synchronous load has finished when it returns, as the next check shows. Its default mode
    // is Single, so it replaces the start-up scene and the count further down is two, not three.
    Scene first = SceneManager::LoadScene("First");
    ASSERT_TRUE(first.isLoaded());
    // A Ref turns false when its object is destroyed, so it can be tested later, where a raw
    // pointer would dangle.
    Ref<GameObject> a = GameObject::Find("A");

    auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(op->isDone());

    EXPECT_TRUE(a);
    EXPECT_EQ(SceneManager::GetActiveScene(), first);
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "First");
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Second");
    EXPECT_EQ(RootNames(first), (std::vector<std::string>{"A"}));
    EXPECT_EQ(RootNames(SceneManager::GetSceneByName("Second")), (std::vector<std::string>{"B", "C"}));
}

// A single-mode load removes the scenes loaded before it, while an object marked with
// DontDestroyOnLoad survives. The unload events arrive in the order in which the scenes were
// loaded.
TEST_F(SceneManagerTest, SingleLoadUnloadsEveryOtherSceneButDontDestroyOnLoad) {
    RegisterRoots("First", {"A"});
    RegisterRoots("Extra", {"E"});
    RegisterRoots("Second", {"B"});
    SceneManager::LoadScene("First");
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the start-up scene went
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    GameObject* keeper = GameObject::Create("Keeper");
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> a = GameObject::Find("A"), e = GameObject::Find("E"), k = keeper;
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Add([&](Scene s) {
        unloaded.push_back(s.name());
        // The handler receives a scene that no longer counts as loaded but whose name can still be
        // read.
        EXPECT_FALSE(s.isLoaded());
    });

    // No mode is given, so the default applies, and the checks below show that it is Single.
    auto op = SceneManager::LoadSceneAsync("Second");
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_TRUE(op->isDone());

    EXPECT_FALSE(a);
    EXPECT_FALSE(e);
    EXPECT_TRUE(k);
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(unloaded, (std::vector<std::string>{"First", "Extra"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

// Components added during a build wake only when the whole build has returned, parent before
// child, and sceneLoaded follows after that. A handler may therefore rely on awakened objects.
TEST_F(SceneManagerTest, BuiltObjectsAwakeAfterTheWholeBuildInTheNewScene) {
    Register("Pond", {.build = [] {
                 GameObject* duck = GameObject::Create("Duck");
                 duck->AddComponent<Probe>();
                 journal.push_back("built Duck");
                 // Created under the duck, so this is not a root object; the handle check below
                 // shows that nested objects belong to the new scene too.
                 GameObject::Create("Duckling", duck->transform())->AddComponent<Probe>();
                 journal.push_back("built Duckling");
             }});
    int pondHandle = 0;
    SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) {
        journal.push_back("loaded");
        pondHandle = s.handle();
    });
    SceneManager::LoadSceneAsync("Pond", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) Frame();

    EXPECT_EQ(journal, (std::vector<std::string>{"built Duck", "built Duckling", "Duck.Awake",
                                                 "Duckling.Awake", "loaded"}));
    GameObject* duckling = GameObject::Find("Duckling");
    ASSERT_NE(duckling, nullptr);
    EXPECT_EQ(duckling->sceneHandle(), pondHandle);
    // An additive load does not change the active scene, so the new scene's handle must differ
    // from the active one's.
    EXPECT_NE(pondHandle, SceneManager::GetActiveScene().handle());
}

TEST_F(SceneManagerTest, UnloadDestroysOnlyThatScenesObjectsInTheNextScenesStage) {
    RegisterRoots("First", {"A"});
    Register("Second", {.build = [] {
                 GameObject* b = GameObject::Create("B");
                 b->AddComponent<Probe>();
                 GameObject::Create("B1", b->transform())->AddComponent<Probe>();
             }});
    SceneManager::LoadScene("First");
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    GameObject* keeper = GameObject::Create("Keeper");
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> a = GameObject::Find("A"), b = GameObject::Find("B"), b1 = GameObject::Find("B1"),
                    k = keeper;
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Add([&](Scene s) { unloaded.push_back(s.name()); });
    // Drops the Awake entries of the two loads, so that the list compared below holds teardown
    // entries alone.
    journal.clear();

    // The request only queues the work: B is still alive here, and one frame later the objects are
    // gone, the operation is done and the event has been raised.
    auto op = SceneManager::UnloadSceneAsync("Second");
    EXPECT_TRUE(b);  // nothing is torn down outside the Scenes stage
    EXPECT_FALSE(op->isDone());
    Frame();

    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(b);
    EXPECT_FALSE(b1);
    EXPECT_TRUE(a);
    EXPECT_TRUE(k);
    // The parent's OnDestroy comes before that of its child, and A, which also carries a Probe,
    // adds no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.OnDestroy", "B1.OnDestroy"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Second").IsValid());
}

// Stores the frame in which the wait ended. The operation is passed by value so that the coroutine
// keeps its own share of it; the int behind resumedFrame must outlive the routine.
Routine AwaitOperation(std::shared_ptr<AsyncOperation> op, bool throughReference, int* resumedFrame) {
    if (throughReference)
        co_await *op;
    else
        co_await op;
    *resumedFrame = Time::frameCount();
}

// An empty component, needed because StartCoroutine is called on a component.
class Host : public Component {};

TEST_F(SceneManagerTest, RoutineAwaitingAnOperationResumesInTheFrameAfterItIsDone) {
    RegisterRoots("Far", {"F"});
    // The second round loads "Far" again while the copy from the first round is still loaded, so a
    // second additive load of one name must work as well.
    for (bool throughReference : {false, true}) {
        SCOPED_TRACE(throughReference ? "co_await *op" : "co_await op");
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        auto op = SceneManager::LoadSceneAsync("Far", LoadSceneMode::Additive);
        // Zero stands for not resumed yet; the frame expected later is at least five, so the two
        // cannot be confused.
        int resumed = 0;
        host->StartCoroutine(AwaitOperation(op, throughReference, &resumed));
        int start = Time::frameCount();
        for (int i = 0; i < 4; ++i) Frame();
        ASSERT_TRUE(op->isDone());
        EXPECT_EQ(resumed, 0);
        Frame();
        // Four frames finish the load and the routine resumes in the one after, so a start at
        // frame 0 gives 5.
        EXPECT_EQ(resumed, start + 5);

        // A finished operation does not suspend at all.
        int again = 0;
        // The routine runs to its end inside StartCoroutine, so the current frame number is stored
        // before another tick.
        host->StartCoroutine(AwaitOperation(op, throughReference, &again));
        EXPECT_EQ(again, Time::frameCount());
    }
}

// An unknown name still yields a usable operation. The error is set at the request, while
// completion is reported by the next frame, so a handler added in between is called.
TEST_F(SceneManagerTest, UnknownSceneFailsNamingItAndStillCompletes) {
    int loaded = 0, completed = 0;
    SceneManager::sceneLoaded().Add([&](Scene, LoadSceneMode) { ++loaded; });

    auto op = SceneManager::LoadSceneAsync("Nowhere");
    ASSERT_NE(op, nullptr);
    op->completed.Add([&](AsyncOperation&) { ++completed; });
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(op->error(), "[SceneManager] Scene 'Nowhere' is not registered");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SceneManager] Scene 'Nowhere' is not registered"));
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completed, 1);

    // The synchronous form has no operation to carry the error, so failure shows as an invalid
    // scene plus the log line.
    Scene sync = SceneManager::LoadScene("Elsewhere");
    EXPECT_FALSE(sync.IsValid());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SceneManager] Scene 'Elsewhere' is not registered"));
    EXPECT_EQ(loaded, 0);
    // Neither failed load has removed the start-up scene, although both asked for Single mode.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(SceneManagerTest, UnloadRequestsThatCannotBeServedFailAndLeaveScenesAlone) {
    RegisterRoots("Only", {"O"});
    RegisterRoots("Other", {"P"});
    SceneManager::LoadScene("Only");

    struct Case {
        std::string scene, message;
    };
    const Case cases[] = {
        {"Ghost", "[SceneManager] Scene 'Ghost' is not loaded"},
        {"Only", "[SceneManager] Scene 'Only' is the last loaded scene and cannot be unloaded"},
    };
    // For both cases the error is known and logged at once, the operation is done one frame later,
    // and the loaded scene keeps its object.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        auto op = SceneManager::UnloadSceneAsync(c.scene);
        EXPECT_EQ(op->error(), c.message);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message));
        Frame();
        EXPECT_TRUE(op->isDone());
        EXPECT_NE(GameObject::Find("O"), nullptr);
    }

    SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    auto first = SceneManager::UnloadSceneAsync("Other");
    auto twice = SceneManager::UnloadSceneAsync("Other");
    // With "Other" on its way out, "Only" is the last scene again.
    auto last = SceneManager::UnloadSceneAsync("Only");
    // The first request stands although the later two are refused, and one frame carries it out: P
    // disappears and O stays.
    EXPECT_FALSE(first->failed());
    EXPECT_EQ(twice->error(), "[SceneManager] Scene 'Other' is already being unloaded");
    EXPECT_TRUE(last->failed());
    Frame();
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    EXPECT_NE(GameObject::Find("O"), nullptr);
}

// When several operations become ready in one frame, a higher priority activates first and equal
// priorities keep the order of request.
TEST_F(SceneManagerTest, OperationsReadyTogetherActivateByPriorityThenRequestOrder) {
    const std::pair<const char*, int> requests[] = {{"Low1", 0}, {"High", 5}, {"Low2", 0}, {"Mid", 2}};
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    for (auto& [name, priority] : requests) {
        // An empty definition has neither a prepare nor a build step, which is enough to observe
        // the order of activation.
        Register(name, {});
        auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        op->SetPriority(priority);
        // Holding all four until they are prepared and releasing them between two frames makes
        // them compete in the same frame.
        op->SetAllowSceneActivation(false);
        ops.push_back(op);
    }
    std::vector<std::string> order;
    SceneManager::sceneLoaded().Add([&](Scene s, LoadSceneMode) { order.push_back(s.name()); });
    for (int i = 0; i < 5; ++i) Frame();
    for (auto& op : ops) op->SetAllowSceneActivation(true);
    Frame();
    // Priorities 5 and 2 go first; the two zeros follow in request order, Low1 before Low2.
    EXPECT_EQ(order, (std::vector<std::string>{"High", "Mid", "Low1", "Low2"}));
}

// A texture loaded during preparation is rendered on the worker, and the same request during the
// build is answered from the cache.
TEST_F(SceneManagerTest, PreparationWarmsTheResourceCacheOffTheMainThread) {
    std::atomic<int> renders{0};
    std::thread::id renderThread;
    Resources::RegisterTextureProvider("SceneTest/", [&](const std::string& path) {
        ++renders;
        renderThread = std::this_thread::get_id();
        return std::make_shared<Texture>(4, 4, path);
    });
    TexturePtr built;
    // Both steps ask for the same path. A single render proves that the second request did not
    // reach the provider again.
    Register("Sky", {.prepare = [] { Resources::LoadTexture("SceneTest/clouds"); },
                     .build = [&] { built = Resources::LoadTexture("SceneTest/clouds"); }});
    SceneManager::LoadSceneAsync("Sky", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) Frame();
    // The provider refers to local variables of the test, so it has to be unregistered before they
    // go out of scope.
    Resources::UnregisterTextureProvider("SceneTest/");

    ASSERT_NE(built, nullptr);
    EXPECT_EQ(renders, 1);
    EXPECT_NE(renderThread, std::this_thread::get_id());
}

// An exception in the preparation does not leave the worker or fail the load: its text is logged
// with the scene's name, and the build runs in the usual fourth frame.
TEST_F(SceneManagerTest, ThrowingPreparationIsLoggedAndTheSceneIsStillBuilt) {
    RegisterRoots("Broken", {"Survivor"}, [] { throw std::runtime_error("no paint"); });
    auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Preparing scene 'Broken' failed: no paint"));
}

}  // namespace
