// Scripted play through the real input path: taps on UI and on colliders, the frames every
// gesture takes, script errors, and what the trace of a run says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AnalyticsHelper.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/TraceWriter.h"
#include "support/Harness.h"
#include "support/PointerWorld.h"

using namespace engine;
using headless::RunOptions;
using headless::ScriptParser;
using headless::ScriptRunner;
using Json = nlohmann::json;

namespace {

// One pointer event as a Probe saw it, with the engine's frame count at that moment.
struct Note {
    std::string what;  // "object:Event"
    int frame;
};
// Shared by all Probes, so that events of different objects end up in one sequence. It outlives a
// test, which is why SetUp clears it. Run does not clear it.
std::vector<Note> journal;

// The events in order of arrival without their frames, for tests where just the sequence matters.
std::vector<std::string> Whats() {
    std::vector<std::string> out;
    for (const auto& n : journal) out.push_back(n.what);
    return out;
}
/// "object:Event@frame" for every note.
std::vector<std::string> WithFrames() {
    std::vector<std::string> out;
    for (const auto& n : journal) out.push_back(n.what + "@" + std::to_string(n.frame));
    return out;
}

// Records the pointer events it receives, with the frame.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler {
public:
    // The handlers do no more than write to the journal. A Probe does not move its object, so
    // during a drag the object stays where it was and does not follow the finger to the target.
    void OnPointerDown(PointerEventData&) override { Write("Down"); }
    void OnPointerUp(PointerEventData&) override { Write("Up"); }
    // The click is written before the callback runs, so it precedes whatever the callback causes.
    void OnPointerClick(PointerEventData&) override {
        Write("Click");
        // Most Probes have no callback, and calling an empty std::function would throw.
        if (onClick) onClick();
    }
    void OnBeginDrag(PointerEventData&) override { Write("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Write("Drag"); }
    void OnEndDrag(PointerEventData&) override { Write("EndDrag"); }
    void OnDrop(PointerEventData&) override { Write("Drop"); }
    std::function<void()> onClick;

private:
    void Write(const char* what) { journal.push_back({name() + ":" + what, Time()}); }
    // The first frame run counts as 1, so "Down@1" is an event in the first frame of a run on a
    // new engine.
    static int Time() { return Engine::Current().frameCount(); }
};

// Records, every frame, the touches and the escape key as game code reads them.
class InputProbe : public Component {
public:
    // Reads the input by polling, the other way game code can see it besides pointer events. One
    // entry is added per touch and frame, so the number of entries tells how long a finger was
    // down.
    void Update() override {
        const int frame = Engine::Current().frameCount();
        for (const Touch& t : Input::touches()) {
            // Indexed with the numeric value of the phase, so the names must stay in the order of
            // the enum and cover it: there is no bounds check.
            static const char* PHASES[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            // An entry reads "frame finger phase x,y", for example "2 0 Moved 150,110". Rounding
            // to whole pixels keeps small float errors out of the string comparison.
            touches.push_back(std::to_string(frame) + " " + std::to_string(t.fingerId) + " " +
                              PHASES[static_cast<int>(t.phase)] + " " +
                              std::to_string(std::lround(t.position.x)) + "," +
                              std::to_string(std::lround(t.position.y)));
        }
        if (Input::GetKeyDown(KeyCode::Escape)) keys.push_back("down@" + std::to_string(frame));
        if (Input::GetKeyUp(KeyCode::Escape)) keys.push_back("up@" + std::to_string(frame));
    }
    std::vector<std::string> touches, keys;
};

// Runs scripts against a real engine and then looks at three records: the journal of pointer
// events, the polled input and the trace file. Repeated runs in one test share the engine, so the
// frame count and the objects carry on from one to the next.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is global and would otherwise still hold the events of the test before.
        journal.clear();
        input = GameObject::Create("InputProbe")->AddComponent<InputProbe>();
    }

    /// A 1×1 unit collider at a world point, with a Probe.
    GameObject* Thing(const char* name, Vector3 at) {
        GameObject* go = world.Collider(name, at);
        // The Probe makes hits on the collider visible in the journal.
        go->AddComponent<Probe>();
        return go;
    }

    // One file for all runs of a test. A new run starts it afresh, so Trace shows the latest run.
    std::filesystem::path TracePath() const { return h.tempDir() / "trace.jsonl"; }

    /// Parses (the text must be good) and runs a script named "play.zs" with a trace.
    int Run(const std::string& text, RunOptions options = {}) {
        std::string problem;
        auto script = ScriptParser::Parse(text, "play.zs", problem);
        // An ASSERT returns without a value and cannot be used in a function returning int, so the
        // failure is recorded here and the next line leaves by hand.
        EXPECT_TRUE(script) << problem;
        if (!script) return -1;
        // Replaces any trace path in the options passed in, so that Trace reads the file this run
        // writes.
        options.tracePath = TracePath();
        ScriptRunner runner(h.engine(), std::move(options));
        const int code = runner.Run(*script);
        // Copied because the runner, and its message with it, ends with this function.
        error = runner.error();
        return code;
    }

    /// Every line of the trace, each parsed as JSON (a bad line fails the test).
    std::vector<Json> Trace() const {
        std::vector<Json> out;
        std::ifstream in(TracePath());
        std::string line;
        while (std::getline(in, line)) {
            // The last argument turns exceptions off: a bad line gives a discarded value that is
            // no object, so the check below reports it and the reading goes on.
            Json j = Json::parse(line, nullptr, false);
            EXPECT_TRUE(j.is_object() && j.contains("t") && j.contains("frame") && j.contains("kind"))
                << line;
            out.push_back(j);
        }
        return out;
    }
    // Reads the file again on each call and keeps the order of the lines, so an index counts
    // within the one kind.
    std::vector<Json> TraceOf(const std::string& kind) const {
        std::vector<Json> out;
        for (const auto& j : Trace())
            if (j["kind"] == kind) out.push_back(j);
        return out;
    }

    // The order of these members matters. They are initialised from top to bottom, the world is
    // built from the harness, and the camera is taken from the world.
    testing_support::Harness h;
    testing_support::PointerWorld world{h};  // 80 px per unit; the world origin at the screen centre
    Camera* camera = world.camera;
    InputProbe* input = nullptr;
    // The message of the latest Run, empty when it succeeded.
    std::string error;
};

// --- Taps --------------------------------------------------------------------------------------

TEST_F(ScriptRunnerTest, TapOnAUiButtonClicksItThroughTheEventSystem) {
    auto* play = world.Ui("Play", {300, 200});
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Add([&] { ++clicks; });

    EXPECT_EQ(Run("tap Play\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(h.engine().frameCount(), 2);  // down in frame 1, up in frame 2

    auto taps = TraceOf("tap");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["name"], "Play");
    // The trace gives pixels, and for a UI element they are the centre of its rectangle.
    EXPECT_EQ(taps[0]["x"], 300.0);
    EXPECT_EQ(taps[0]["y"], 200.0);
    EXPECT_EQ(taps[0]["hit"], "Play");
}

// Of the five lines only the first can be carried out. The others fail for four different reasons:
// no such object, off screen, nothing pressed, and no target for the drag.
TEST_F(ScriptRunnerTest, TryDoesWhatItCanAndSkipsWhatWouldStopTheRun) {
    auto* home = world.Ui("Home", {300, 200});
    int clicks = 0;
    home->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    // Far exists and is active, but x = 5000 lies past the right edge of the 1280 px screen.
    world.Ui("Far", {5000, 200});

    EXPECT_EQ(Run("try tap Home\ntry tap Gone\ntry hold Far 1\ntry release Home\ntry drag Home Gone\n"),
              ScriptRunner::EXIT_OK);
    // The drag finds Home but not its target and must give up before it presses anything. A press
    // would have added frames.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(h.engine().frameCount(), 2);  // only the real tap spends frames
    EXPECT_EQ(TraceOf("tap").size(), 1u);
    auto skipped = TraceOf("skipped");
    // Skipped lines get a trace entry of their own kind, with the line number and the message that
    // would have stopped the run without "try".
    ASSERT_EQ(skipped.size(), 4u);
    EXPECT_EQ(skipped[0]["line"], 2);
    EXPECT_EQ(skipped[0]["reason"], "no active object is named 'Gone'");
    EXPECT_NE(skipped[1]["reason"].get<std::string>().find("Far is off screen"), std::string::npos);
    EXPECT_EQ(skipped[2]["reason"], "nothing is pressed: 'release' follows a 'press'");
    // A skip is an expected outcome, so the runner must not log it as an error.
    EXPECT_FALSE(h.HasLog(LogLevel::Error, "[ScriptRunner]"));
}

TEST_F(ScriptRunnerTest, ATraceThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    bool setUp = false;
    // The folder in the path does not exist, so the trace file cannot be opened.
    ScriptRunner runner(h.engine(), {.tracePath = h.tempDir() / "no such folder" / "t.jsonl",
                                     .setUp = [&] { setUp = true; }});
    std::string problem;
    auto script = ScriptParser::Parse("wait 1\n", "play.zs", problem);
    ASSERT_TRUE(script);
    EXPECT_EQ(runner.Run(*script), ScriptRunner::EXIT_CANNOT_START);
    // The trace is opened before the set-up callback and the first frame, so a failure here leaves
    // the game untouched.
    EXPECT_FALSE(setUp);
    EXPECT_EQ(h.engine().frameCount(), 0);
    EXPECT_TRUE(h.HasLog(LogLevel::Error, "[TraceWriter] Cannot write the trace"));
}

TEST_F(ScriptRunnerTest, ATapLandsWhereTheObjectIsAndTheTraceSaysWhatWasHit) {
    auto* play = world.Ui("Play", {300, 200});
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    world.Ui("Curtain", {300, 200}, 400)->AddComponent<Probe>();  // a later sibling: drawn on top

    EXPECT_EQ(Run("tap Play\ntap 1000 700\n"), ScriptRunner::EXIT_OK);
    // The tap is sent to the place of Play, not to the object itself, so the event system gives it
    // to whatever lies on top there.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Curtain:Down", "Curtain:Up", "Curtain:Click"}));
    auto taps = TraceOf("tap");
    ASSERT_EQ(taps.size(), 2u);
    // The name is what the script asked for and the hit is what received the tap. When they
    // differ, something covered the target. That does not count as a script error.
    EXPECT_EQ(taps[0]["hit"], "Curtain");
    EXPECT_FALSE(taps[1].contains("name"));  // a tap at a pixel names no object
    EXPECT_FALSE(taps[1].contains("hit"));   // and nothing is there
    EXPECT_EQ(taps[1]["x"], 1000.0);
}

TEST_F(ScriptRunnerTest, TapOnACollidersObjectGoesThroughThePhysicsRaycasterFirstMatchFirst) {
    Thing("Letter_a", {-2, 0, 0});
    Thing("Letter_b", {2, 1, 0});
    // A pattern with several matches taps the first in hierarchy order, here Letter_a, and leaves
    // the other alone.
    EXPECT_EQ(Run("tap Letter_*\ntap Letter_b\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(WithFrames(),
              (std::vector<std::string>{"Letter_a:Down@1", "Letter_a:Up@2", "Letter_a:Click@2",
                                        "Letter_b:Down@3", "Letter_b:Up@4", "Letter_b:Click@4"}));
    auto taps = TraceOf("tap");
    ASSERT_EQ(taps.size(), 2u);
    // Letter_b is at (2, 1) and a unit is 80 px, so it is 160 px right of and 80 px above the
    // centre at (640, 400).
    EXPECT_EQ(taps[1]["x"], 640.0 + 160);
    EXPECT_EQ(taps[1]["y"], 400.0 + 80);
}

TEST_F(ScriptRunnerTest, TapEachTapsEveryMatchInHierarchyOrderWithTheGapBetween) {
    Thing("Dot_1", {-3, 0, 0});
    auto* parent = Thing("Dot_2", {0, 0, 0});
    auto* child = Thing("Dot_2a", {0, 2, 0});
    // As a child of Dot_2, the object is visited right after its parent and before Dot_3.
    child->transform()->SetParent(parent->transform());
    Thing("Dot_3", {3, 0, 0});
    Thing("Dot_hidden", {0, -2, 0})->SetActive(false);

    EXPECT_EQ(Run("tapeach Dot_* 0.5\n"), ScriptRunner::EXIT_OK);
    // Each tap takes 2 frames and 30 frames of wait follow all but the last: the same frames as
    // "tap Dot_1 / wait 0.5 / tap Dot_2 / ..." written out.
    std::vector<std::string> downs;
    for (const auto& n : WithFrames())
        if (n.find(":Down@") != std::string::npos) downs.push_back(n);
    // A tap of 2 frames and a gap of 30 make a step of 32: 1, 33, 65 and 97. The last finger goes
    // up in frame 98 and no gap follows.
    EXPECT_EQ(downs,
              (std::vector<std::string>{"Dot_1:Down@1", "Dot_2:Down@33", "Dot_2a:Down@65", "Dot_3:Down@97"}));
    EXPECT_EQ(h.engine().frameCount(), 98);
}

// The matches are collected once when the command starts, but each one is checked again just
// before its tap, as an earlier tap may have changed the scene.
TEST_F(ScriptRunnerTest, TapEachSkipsWhatIsGoneInactiveOrOffScreenWhenItsTurnComes) {
    auto* first = Thing("Dot_1", {-3, 0, 0});
    auto* second = Thing("Dot_2", {0, 0, 0});
    auto* third = Thing("Dot_3", {3, 0, 0});
    auto* fourth = Thing("Dot_4", {4, 0, 0});
    Thing("Dot_5", {5, 0, 0});
    // Runs while the command is under way, at the click on the first dot, and spoils the next
    // three in three different ways. The pointers are captured by value.
    first->GetComponent<Probe>()->onClick = [=] {
        Object::Destroy(second);
        third->SetActive(false);
        // The new x of 40 is 640 + 40 × 80 = 3840 px, far past the right edge.
        fourth->transform()->SetPosition({40, 0, 0});
    };

    EXPECT_EQ(Run("tapeach Dot_* 0\n"), ScriptRunner::EXIT_OK);
    // Dot_5 is still tapped, so a skipped object does not end the command.
    EXPECT_EQ(Whats(), (std::vector<std::string>{"Dot_1:Down", "Dot_1:Up", "Dot_1:Click", "Dot_5:Down",
                                                 "Dot_5:Up", "Dot_5:Click"}));
    std::vector<std::string> skipped;
    // These skips are entries of kind "tap" with a "skipped" field, unlike a failed "try" line,
    // which has the kind "skipped".
    for (const auto& t : TraceOf("tap"))
        if (t.contains("skipped"))
            skipped.push_back(t["name"].get<std::string>() + " " + t["skipped"].get<std::string>());
    EXPECT_EQ(skipped, (std::vector<std::string>{"Dot_2 gone", "Dot_3 inactive", "Dot_4 off screen"}));
}

// --- Gestures ----------------------------------------------------------------------------------

TEST_F(ScriptRunnerTest, SwipeMovesTheFingerFrameByFrame) {
    EXPECT_EQ(Run("swipe 100 100 400 160 0.1\n"), ScriptRunner::EXIT_OK);
    // 0.1 s is 6 frames of movement, each a sixth of the way; down before, up after.
    EXPECT_EQ(input->touches,
              (std::vector<std::string>{"1 0 Began 100,100", "2 0 Moved 150,110", "3 0 Moved 200,120",
                                        "4 0 Moved 250,130", "5 0 Moved 300,140", "6 0 Moved 350,150",
                                        "7 0 Moved 400,160", "8 0 Ended 400,160"}));
    EXPECT_EQ(h.engine().frameCount(), 8);
    // The trace has one entry for the whole gesture, not one per frame.
    ASSERT_EQ(TraceOf("pointer").size(), 1u);
    EXPECT_EQ(TraceOf("pointer")[0]["action"], "swipe");
}

TEST_F(ScriptRunnerTest, DragCarriesOneObjectOntoAnotherAtTheDefaultPace) {
    world.Ui("Ball", {200, 200})->AddComponent<Probe>();
    world.Ui("Basket", {800, 500})->AddComponent<Probe>();
    EXPECT_EQ(Run("drag Ball Basket\n"), ScriptRunner::EXIT_OK);

    auto whats = Whats();
    EXPECT_EQ(whats.front(), "Ball:Down");
    // The release happens over Basket, so Basket gets the drop and Ball the end of its drag.
    // Having been dragged, Ball must not get a click as well.
    EXPECT_EQ(std::count(whats.begin(), whats.end(), "Basket:Drop"), 1);
    EXPECT_EQ(std::count(whats.begin(), whats.end(), "Ball:EndDrag"), 1);
    EXPECT_EQ(std::count(whats.begin(), whats.end(), "Ball:Click"), 0);
    // The default of 0.3 seconds is 18 frames at 60 per second, with one frame before them for the
    // press and one after for the release.
    EXPECT_EQ(h.engine().frameCount(), 18 + 2);  // 0.3 s of movement
    EXPECT_EQ(input->touches.back(), "20 0 Ended 800,500");
}

TEST_F(ScriptRunnerTest, HoldKeepsTheFingerDownForTheSeconds) {
    world.Ui("Star", {640, 400})->AddComponent<Probe>();
    // The 0.5 seconds are 30 frames and include the one in which the finger goes down, unlike a
    // drag, where the press comes on top.
    EXPECT_EQ(Run("hold Star 0.5\n"), ScriptRunner::EXIT_OK);
    ASSERT_EQ(input->touches.size(), 31u);  // down through frames 1..30, up in frame 31
    EXPECT_EQ(input->touches.front(), "1 0 Began 640,400");
    EXPECT_EQ(input->touches[29], "30 0 Stationary 640,400");
    EXPECT_EQ(input->touches.back(), "31 0 Ended 640,400");
    // The finger never moved, so the release still counts as a click, however long it was held.
    EXPECT_EQ(WithFrames(), (std::vector<std::string>{"Star:Down@1", "Star:Up@31", "Star:Click@31"}));
}

TEST_F(ScriptRunnerTest, PressAndReleaseUseOneFingerEachAndReleaseLiftsTheLastOne) {
    world.Ui("A", {200, 200})->AddComponent<Probe>();
    world.Ui("B", {800, 200})->AddComponent<Probe>();
    // A press takes one frame and leaves its finger down. The wait covers frames 3 to 8, so B is
    // released in frame 9 and A in frame 10.
    EXPECT_EQ(Run("press A\npress B\nwait 0.1\nrelease B\nrelease A\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(WithFrames(), (std::vector<std::string>{"A:Down@1", "B:Down@2", "B:Up@9", "B:Click@9",
                                                      "A:Up@10", "A:Click@10"}));
    // Entry 0 is from frame 1. In frame 2 both fingers are down, and finger 0 goes on resting
    // while finger 1 begins.
    EXPECT_EQ(input->touches[1], "2 0 Stationary 200,200");
    EXPECT_EQ(input->touches[2], "2 1 Began 800,200");
}

TEST_F(ScriptRunnerTest, KeyGoesDownInOneFrameAndUpInTheNext) {
    EXPECT_EQ(Run("wait 0.05\nkey escape\n"), ScriptRunner::EXIT_OK);
    // The wait of 0.05 seconds takes 3 frames, so the key goes down in frame 4.
    EXPECT_EQ(input->keys, (std::vector<std::string>{"down@4", "up@5"}));
}

TEST_F(ScriptRunnerTest, WaitRunsWholeFramesAndQuitEndsTheRun) {
    auto* play = world.Ui("Play", {300, 200});
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Add([&] { ++clicks; });

    EXPECT_EQ(Run("wait 1\nwait 0.01\nwait 0\ntap Play\nquit\ntap Play\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(clicks, 1);
    // In order: 60 frames for one second, one whole frame for 0.01 seconds although that is just
    // 0.6 of a frame, none for zero, and two for the tap.
    EXPECT_EQ(h.engine().frameCount(), 60 + 1 + 0 + 2);
    auto scripts = TraceOf("script");
    // The script has six lines and five are traced: quit is recorded itself, the tap after it is
    // not reached.
    ASSERT_EQ(scripts.size(), 5u);
    EXPECT_EQ(scripts[4]["line"], 5);
    EXPECT_EQ(scripts[4]["command"], "quit");
    EXPECT_EQ(Trace().back()["kind"], "end");
    EXPECT_EQ(Trace().back()["reason"], "quit");
    EXPECT_EQ(Trace().back()["exit"], 0);
}

// --- Script errors -----------------------------------------------------------------------------

TEST_F(ScriptRunnerTest, ScriptErrorsStopTheRunWithExitThreeAndTheLine) {
    auto* play = world.Ui("Play", {300, 200});
    int clicks = 0;
    play->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    // At x = 20 the object is at 640 + 1600 = 2240 px, the number the messages below quote.
    Thing("Far", {20, 0, 0});
    // Placed inside the view, so that it is the layer alone that keeps it from being shown once
    // the mask is changed.
    Thing("Water", {0, 2, 0})->SetLayer(LayerMask::NameToLayer("Water"));
    camera->cullingMask = ~(1 << LayerMask::NameToLayer("Water"));

    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\n\ntap Nothing\ntap Play\n", "play.zs:3: no active object is named 'Nothing'"},
        {"tap Far\ntap Play\n", "play.zs:1: Far is off screen (at 2240, 400 on a 1280x800 screen)"},
        {"tap Water\n", "play.zs:1: no camera shows Water (layer 4)"},
        {"release Play\n", "play.zs:1: nothing is pressed: 'release' follows a 'press'"},
        {"tapeach Nothing* 0.1\n", "play.zs:1: no active object is named 'Nothing*'"},
        {"# drag\ndrag Play Nowhere\n", "play.zs:2: no active object is named 'Nowhere'"},
        {"hold Far 1\n", "play.zs:1: Far is off screen (at 2240, 400 on a 1280x800 screen)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Without this, an entry left by an earlier row could satisfy the log check of a later
        // one.
        h.ClearLog();
        EXPECT_EQ(Run(c.script), ScriptRunner::EXIT_SCRIPT_ERROR);
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(h.HasLog(LogLevel::Error, std::string("[ScriptRunner] ") + c.message));
        // One message has to appear in three places: the runner's error, the log and the last
        // trace entry.
        const Json end = Trace().back();
        EXPECT_EQ(end["kind"], "end");
        EXPECT_EQ(end["exit"], 3);
        EXPECT_EQ(end["reason"], "script error");
        EXPECT_EQ(end["error"], c.message);
    }
    EXPECT_EQ(clicks, 0);  // nothing after a failing line ran
}

// A script that cannot be parsed or read has the same exit code as one that fails while running.
// What differs is that the set-up callback and the frames are never reached.
TEST_F(ScriptRunnerTest, AScriptThatDoesNotParseFailsBeforeAnythingRuns) {
    const auto file = h.tempDir() / "bad.zs";
    std::ofstream(file) << "wait 1\ntapp Play\n";
    bool setUp = false;
    ScriptRunner runner(h.engine(), {.tracePath = TracePath(), .setUp = [&] { setUp = true; }});

    EXPECT_EQ(runner.RunFile(file), ScriptRunner::EXIT_SCRIPT_ERROR);
    EXPECT_EQ(runner.error(), "bad.zs:2: unknown command 'tapp'");
    EXPECT_FALSE(setUp);
    EXPECT_EQ(h.engine().frameCount(), 0);
    // The trace file exists even though nothing ran, and its last entry explains why.
    EXPECT_EQ(Trace().back()["error"], "bad.zs:2: unknown command 'tapp'");

    EXPECT_EQ(runner.RunFile(h.tempDir() / "missing.zs"), ScriptRunner::EXIT_SCRIPT_ERROR);
    EXPECT_NE(runner.error().find("cannot read the script"), std::string::npos);

    std::ofstream(file) << "wait 1\n";
    // The same runner is used a third time, with the file now rewritten. Success must clear the
    // error left by the two failures.
    EXPECT_EQ(runner.RunFile(file), ScriptRunner::EXIT_OK);
    EXPECT_TRUE(runner.error().empty());
    EXPECT_TRUE(setUp);
}

// --- The trace of a run ------------------------------------------------------------------------

TEST_F(ScriptRunnerTest, TheTraceShowsTheRunInOrderFromTheSetUpOn) {
    auto* play = world.Ui("Play", {640, 400});  // the centre: still on the smaller screen of this run
    auto* button = play->AddComponent<Button>();
    // Does three things the trace can record, in a known order: a sound cue, an analytics event
    // and a warning in the log.
    button->onClick.Add([] {
        AudioManager::Instance().Play("pop");
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::FIRST_CLICK, {{"where", "home"}});
        Log::Warning("[Game] clicked");
    });
    int screenWidthAtSetUp = 0;
    RunOptions options{
        .screenWidth = 640,
        .screenHeight = 480,
        .setUp =
            [&] {
                // Reads the width inside the callback to show that the screen size from the
                // options is in force before the set-up runs.
                screenWidthAtSetUp = Screen::width();
                AudioManager::Instance().Play("intro");
            },
        .onTraceOpen =
            [](headless::TraceWriter& trace) {
                int id = AnalyticsHelper::AddObserver(
                    [&trace](AnalyticsHelper::EventValues e, const AnalyticsHelper::EventData* data) {
                        trace.RecordEvent(AnalyticsHelper::ToString(e), data);
                    });
                // The observer holds a reference to the trace and is registered outside of it, so
                // it must be removed when the trace closes. Left in place, a later event would
                // reach a writer that no longer exists.
                trace.AddCloseAction([id] { AnalyticsHelper::RemoveObserver(id); });
            },
    };
    EXPECT_EQ(Run("tap Play\n", options), ScriptRunner::EXIT_OK);
    EXPECT_EQ(screenWidthAtSetUp, 640);

    std::vector<std::string> kinds;
    for (const auto& j : Trace()) kinds.push_back(j["kind"]);
    // The first cue comes from the set-up, so the trace was open before it. The tap is recorded
    // before its consequences, which follow in the order in which the button's callback caused
    // them.
    EXPECT_EQ(kinds, (std::vector<std::string>{"cue", "script", "tap", "cue", "event", "log", "end"}));
    auto lines = Trace();
    EXPECT_EQ(lines[0]["cue"], "intro");
    EXPECT_EQ(lines[0]["event"], "played");
    EXPECT_EQ(lines[1]["line"], 1);
    EXPECT_EQ(lines[1]["command"], "tap Play");
    EXPECT_EQ(lines[3]["cue"], "pop");
    // The click happens when the finger goes up, in the second frame. Two frames are 2/60 of a
    // second, written with three decimals as 0.033.
    EXPECT_EQ(lines[3]["frame"], 2);
    EXPECT_EQ(lines[3]["t"], 0.033);
    EXPECT_EQ(lines[4]["name"], "FIRST_CLICK");
    EXPECT_EQ(lines[4]["data"]["where"], "home");
    EXPECT_EQ(lines[5]["message"], "[Game] clicked");
    // Running out of lines has its own reason, distinct from the "quit" of a script that ends
    // itself.
    EXPECT_EQ(lines[6]["reason"], "end of script");
}

TEST_F(ScriptRunnerTest, ScreenshotsGoThroughThePresentationLayerAndNeverStopTheRun) {
    std::vector<std::string> written;
    // Stands in for the renderer: it returns true for a written file, or false with the cause in
    // the second argument.
    RunOptions options{.screenshot = [&](const std::filesystem::path& file, std::string& why) {
        if (file == "full.png") {
            why = "disk full";
            return false;
        }
        written.push_back(file.string());
        return true;
    }};
    // The failed second screenshot does not change the exit code, and the script goes on after it.
    EXPECT_EQ(Run("screenshot home.png\nscreenshot full.png\nwait 0.1\n", options), ScriptRunner::EXIT_OK);
    EXPECT_EQ(written, (std::vector<std::string>{"home.png"}));
    auto shots = TraceOf("screenshot");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]["ok"], true);
    // The cause given by the callback appears in the trace and in a warning, not in an error.
    EXPECT_EQ(shots[1]["ok"], false);
    EXPECT_EQ(shots[1]["error"], "disk full");
    EXPECT_TRUE(h.HasLog(LogLevel::Warning, "[ScriptRunner] Screenshot full.png not written: disk full"));

    // Run is called with default options here, so no screenshot callback is set. The run still
    // succeeds, and the trace, started afresh, has this attempt at index 0.
    EXPECT_EQ(Run("screenshot home.png\n"), ScriptRunner::EXIT_OK);  // no renderer at all
    EXPECT_EQ(TraceOf("screenshot")[0]["error"], "there is no off-screen renderer");
}

}  // namespace
