/*
 * Checks the numbers and names of the analytics events, the delivery of events to observers, and
 * the log setting that the component copies into a static field. Observers are registered through
 * static calls and outlive the test that adds them, so each test removes its own before its
 * captured locals go away. An observer gets the event's data as a pointer, null when there is
 * none. The log setting is shared in the same way, so the last test sets it explicitly when it
 * ends.
 */
#include "core/AnalyticsHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using Event = AnalyticsHelper::EventValues;
using Data = AnalyticsHelper::EventData;

// The numbers are cast to events instead of using the member names, so inserting or reordering a
// member shifts the names and fails here.
TEST(AnalyticsHelper, EventValuesHaveTheirFixedNumbersAndNames) {
    struct Case {
        int value;
        const char* name;
    };
    const Case cases[] = {
        {0, "LOADED"},
        {1, "FIRST_CLICK"},
        {2, "GAME_MODE_STARTED"},
        {3, "SONG_MODE_STARTED"},
        {4, "GAME_MODE_QUIT"},
        {5, "SONG_MODE_QUIT"},
        {6, "PARENTS_SECTION"},
        {7, "PARENTS_TAB_ABOUT"},
        {8, "PARENTS_TAB_SETTINGS"},
        {9, "PARENTS_TAB_TALLYWICK"},
        {10, "PARENTS_LINK_CLICKED"},
        {11, "PARENTS_RESET_PROGRESS"},
        {12, "PARENTS_CHANGE_LETTER_MODE"},
        {13, "MINIGAME_STARTED"},
        {14, "MINIGAME_COMPLETE"},
        {15, "MINIGAME_QUIT"},
        {16, "ALL_MINIGAMES_COMPLETE"},
        {17, "ALL_CHARACTERS_COMPLETE"},
        {18, "CHARACTER_TAP_LETTER"},
        {19, "CHARACTER_TAP_SONG"},
        {20, "SONG_COMPLETE"},
        {21, "TRAILER_OPENED"},
        {22, "TRAILER_COMPLETED"},
        {23, "TRAILER_CLOSED"},
        {24, "TRAILER_LINK_CLICK"},
        {25, "TRAILER_PARENT_GATE_SUCCESS"},
        {26, "LETTER_SONG_STARTED"},
        {27, "LETTER_SONG_COMPLETE"},
        {28, "PARENTS_TAB_ZORBLY"},
        {29, "PARENTS_TAB_GLIMMERKIN"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(AnalyticsHelper::ToString(static_cast<Event>(c.value)), c.name) << "value " << c.value;
    }
    // 30 is one past the last event and -1 one before the first. An event added as number 30 needs
    // a row in the table and a new limit here.
    EXPECT_STREQ(AnalyticsHelper::ToString(static_cast<Event>(30)), "UNKNOWN");
    EXPECT_STREQ(AnalyticsHelper::ToString(static_cast<Event>(-1)), "UNKNOWN");
    // Spot checks that the declared members carry the numbers a service keys on.
    EXPECT_EQ(static_cast<int>(Event::MINIGAME_STARTED), 13);
    EXPECT_EQ(static_cast<int>(Event::PARENTS_TAB_GLIMMERKIN), 29);
    EXPECT_EQ(static_cast<int>(AnalyticsHelper::GameEventValues::SKIPPED), 2);
}

TEST(AnalyticsHelper, ObserversSeeEveryEventWithItsDataUntilRemoved) {
    struct Seen {
        std::string who;
        Event event;
        // Optional, so that an event without data stays distinct from one with an empty map.
        std::optional<Data> data;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    auto record = [&seen](std::string who) {
        // The name is captured by value because it is a parameter of the outer lambda, gone once
        // that returns. The data is copied too, so the record does not depend on how long the
        // pointer stays valid.
        return [&seen, who](Event e, const Data* d) {
            seen.push_back({who, e, d ? std::optional<Data>(*d) : std::nullopt});
        };
    };
    int first = AnalyticsHelper::AddObserver(record("first"));
    int second = AnalyticsHelper::AddObserver(record("second"));
    ASSERT_NE(first, second);

    AnalyticsHelper::TrackCustomEvent(Event::LOADED);
    AnalyticsHelper::TrackCustomEvent(Event::MINIGAME_STARTED, {{"letter", "b"}, {"game", "Bubbles"}});
    const Data url{{"url", "https://apps.apple.com/app/id0000000000"}};
    AnalyticsHelper::TrackCustomEvent(Event::PARENTS_LINK_CLICKED, &url);
    AnalyticsHelper::RemoveObserver(first);
    AnalyticsHelper::RemoveObserver(first);  // twice: ignored
    AnalyticsHelper::RemoveObserver(12345);  // unknown: ignored
    AnalyticsHelper::TrackCustomEvent(Event::SONG_COMPLETE);
    AnalyticsHelper::RemoveObserver(second);
    // Both observers are gone by now, so this event must be missing from the expected list.
    AnalyticsHelper::TrackCustomEvent(Event::GAME_MODE_QUIT);
    // Reporting needs no observer and records nothing.
    AnalyticsHelper::TrackSystemInfo();
    AnalyticsHelper::LogTracking("LOADED", nullptr);

    const Data started{{"letter", "b"}, {"game", "Bubbles"}};
    // For each event the observers are called in the order they were added. Three events seen by
    // both and one seen by the second alone make seven entries.
    const std::vector<Seen> want = {
        {"first", Event::LOADED, std::nullopt},         {"second", Event::LOADED, std::nullopt},
        {"first", Event::MINIGAME_STARTED, started},    {"second", Event::MINIGAME_STARTED, started},
        {"first", Event::PARENTS_LINK_CLICKED, url},    {"second", Event::PARENTS_LINK_CLICKED, url},
        {"second", Event::SONG_COMPLETE, std::nullopt},
    };
    EXPECT_EQ(seen, want);
}

TEST(AnalyticsHelper, ObserverMayRemoveItselfAndAddOthersWhileCalled) {
    std::vector<std::string> calls;
    int late = 0;
    int self = 0;
    self = AnalyticsHelper::AddObserver([&](Event, const Data*) {
        calls.push_back("self");
        // The id is captured by reference because it is known only after AddObserver has returned,
        // which is before the first event is sent.
        AnalyticsHelper::RemoveObserver(self);
        late = AnalyticsHelper::AddObserver([&](Event, const Data*) { calls.push_back("late"); });
    });
    AnalyticsHelper::TrackCustomEvent(Event::TRAILER_OPENED);  // the new observer starts next time
    AnalyticsHelper::TrackCustomEvent(Event::TRAILER_CLOSED);
    // Needed because this observer holds a reference to the local list of calls.
    AnalyticsHelper::RemoveObserver(late);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
}

TEST(AnalyticsHelper, ComponentCopiesItsSceneValueWhenCreated) {
    engine::Engine engine;
    for (bool value : {false, true, false}) {
        engine.BeginBuild();
        auto* helper = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsHelper>();
        helper->showTrackingLog = value;  // set by the scene builder before the component wakes
        // Set to the opposite first, so the check passes only if ending the build really copied
        // the component's value.
        AnalyticsHelper::ShowTrackingLog = !value;
        engine.EndBuild();
        EXPECT_EQ(AnalyticsHelper::ShowTrackingLog, value);
    }
    // The loop ends with false; this leaves the shared setting at true for tests that run later in
    // the same process.
    AnalyticsHelper::ShowTrackingLog = true;
}
