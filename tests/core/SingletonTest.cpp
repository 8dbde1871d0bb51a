// The singleton lookup: finding, creating, duplicates, and answering none after shutdown.
#include <gtest/gtest.h>

#include <memory>

#include "core/FlowScene.h"
#include "core/Manager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/Harness.h"
#include "ui/ScreenManager.h"

using testing_support::Harness;

namespace {

/// A singleton with the base's creation step and nothing else.
class Probe : public Singleton<Probe> {};

// The adjacent literals join into one string, so the space after "singleton! " belongs to the
// message. The text has to stay equal to what the lookup logs, or the count in the duplicate test
// drops to 0.
const char* const MORE_THAN_ONE =
    "[Singleton] Something went really wrong - there should never be more than 1 singleton! "
    "Reopening the scene might fix it.";

TEST(SingletonTest, FindsTheSceneInstanceWithoutCreatingOne) {
    Harness h;
    engine::GameObject* go = engine::GameObject::Create("Probe");
    Probe* placed = go->AddComponent<Probe>();
    // Counted after the probe is placed, so an equal count later shows that neither lookup made an
    // object of its own.
    const size_t objects = h.engine().ObjectCount();

    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(h.engine().ObjectCount(), objects);
    EXPECT_EQ(go->sceneHandle(), h.engine().dontDestroyScene()) << "the first one survives scene changes";
}

// Nothing is placed beforehand, so the first lookup has to build the object itself, name it and
// move it to the scene that survives changes. The second lookup and the count of 1 show that it is
// then reused rather than built again.
TEST(SingletonTest, CreatesANamedSurvivingInstanceWhenTheSceneHasNone) {
    Harness h;
    ScreenManager* screens = ScreenManager::Instance();
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->gameObject()->name(), "(singleton) ScreenManager");
    EXPECT_EQ(screens->gameObject()->sceneHandle(), h.engine().dontDestroyScene());
    EXPECT_EQ(ScreenManager::Instance(), screens);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ScreenManager>().size(), 1u);
}

TEST(SingletonTest, SecondManagerLogsTheErrorAndTheFirstIsUsed) {
    Harness h;
    engine::GameObject* first = engine::GameObject::Create("Manager");
    Manager* kept = first->AddComponent<Manager>();
    // Unlike the probe's duplicate in the next test, this second manager stays in the scene: the
    // lookup answers with the first, reports the pair as an error, and both are still counted
    // afterwards.
    engine::GameObject::Create("Manager (copy)")->AddComponent<Manager>();

    EXPECT_EQ(Manager::Instance(), kept);
    EXPECT_EQ(h.LogCount(engine::LogLevel::Error, MORE_THAN_ONE), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<Manager>().size(), 2u)
        << "the manager keeps no base creation step";
}

TEST(SingletonTest, BaseCreationStepRemovesADuplicateAndKeepsTheFirstReachable) {
    Harness h;
    Probe* first = engine::GameObject::Create("Probe")->AddComponent<Probe>();
    // Held through a Ref because the object is expected to be gone after the frame. The Ref then
    // reads as false, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> duplicate = engine::GameObject::Create("Probe (copy)");
    duplicate.get()->AddComponent<Probe>();
    h.RunFrames(1);

    EXPECT_FALSE(duplicate) << "the duplicate's object is destroyed";
    EXPECT_EQ(Probe::Instance(), first);
    // Destroying the real instance makes later lookups answer null with a warning. The end of a
    // mere duplicate must not have that effect, so no singleton warning may appear here.
    EXPECT_FALSE(h.HasLog(engine::LogLevel::Warning, "[Singleton]"));
}

TEST(SingletonTest, AfterTheInstanceIsDestroyedItAnswersNoneWithAWarning) {
    Harness h;
    Probe* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
    // Shows that the lookup works before the destruction, so the null further down can only come
    // from the destruction itself.
    ASSERT_EQ(Probe::Instance(), probe);
    engine::Object::DestroyImmediate(probe->gameObject());

    // Taken after the destruction, which lowers the count itself. From here on it may not change.
    const size_t objects = h.engine().ObjectCount();
    EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Warning,
                 "[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - "
                 "returning null."));
    EXPECT_EQ(h.engine().ObjectCount(), objects) << "nothing is created during shutdown";
}

TEST(SingletonTest, QuittingFlagBelongsToOneRunOfTheEngine) {
    {
        Harness h;
        engine::GameObject::Create("Probe")->AddComponent<Probe>();
        ASSERT_NE(Probe::Instance(), nullptr);
    }  // the engine's teardown destroys the instance
    // Read while no engine is running: the flag is static and outlives the engine whose teardown
    // set it. The next harness has to clear it, or the lookup below would answer null.
    EXPECT_TRUE(Probe::applicationIsQuitting);

    Harness next;
    EXPECT_NE(Probe::Instance(), nullptr) << "a new engine starts clean";
    EXPECT_FALSE(next.HasLog(engine::LogLevel::Warning, "already destroyed"));

    // This time the instance dies while its engine keeps running, so no new start clears the flag.
    // Only the explicit reset stands between this and the lookup that must create an instance
    // again.
    engine::Object::DestroyImmediate(Probe::Instance()->gameObject());
    ASSERT_TRUE(Probe::applicationIsQuitting);
    Probe::ResetForTests();
    EXPECT_NE(Probe::Instance(), nullptr);
}

TEST(SingletonTest, ExistingNeverCreates) {
    Harness h;
    const size_t objects = h.engine().ObjectCount();
    // Where Instance() would build a missing object, Existing() answers null and leaves the object
    // count alone. Once a probe is placed, it finds that one.
    EXPECT_EQ(Probe::Existing(), nullptr);
    EXPECT_EQ(h.engine().ObjectCount(), objects);
    Probe* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
    EXPECT_EQ(Probe::Existing(), probe);
}

}  // namespace
