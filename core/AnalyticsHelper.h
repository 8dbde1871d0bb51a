#pragma once
// The single entry point for usage events. No analytics service is attached: events are
// accepted and recorded nowhere, but every event and its data reach the observers, so the test
// harness and the scripted-play trace can see exactly what the game reports and when. A service
// can later be attached behind TrackCustomEvent without touching the callers.
//
// The static entry points work with or without the component. The component, placed in the main
// scene, carries the scene value `showTrackingLog`.
//
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"

class AnalyticsHelper : public engine::Component {
public:
    /// Usage events. The values are fixed: a service keys its reports on them.
    enum class EventValues : int {
        LOADED = 0,
        FIRST_CLICK = 1,
        GAME_MODE_STARTED = 2,
        SONG_MODE_STARTED = 3,
        GAME_MODE_QUIT = 4,
        SONG_MODE_QUIT = 5,
        PARENTS_SECTION = 6,
        PARENTS_TAB_ABOUT = 7,
        PARENTS_TAB_SETTINGS = 8,
        PARENTS_TAB_TALLYWICK = 9,
        PARENTS_LINK_CLICKED = 10,
        PARENTS_RESET_PROGRESS = 11,
        PARENTS_CHANGE_LETTER_MODE = 12,
        MINIGAME_STARTED = 13,
        MINIGAME_COMPLETE = 14,
        MINIGAME_QUIT = 15,
        ALL_MINIGAMES_COMPLETE = 16,
        ALL_CHARACTERS_COMPLETE = 17,
        CHARACTER_TAP_LETTER = 18,
        CHARACTER_TAP_SONG = 19,
        SONG_COMPLETE = 20,
        TRAILER_OPENED = 21,
        TRAILER_COMPLETED = 22,
        TRAILER_CLOSED = 23,
        TRAILER_LINK_CLICK = 24,
        TRAILER_PARENT_GATE_SUCCESS = 25,
        LETTER_SONG_STARTED = 26,
        LETTER_SONG_COMPLETE = 27,
        PARENTS_TAB_ZORBLY = 28,
        PARENTS_TAB_GLIMMERKIN = 29,
    };

    /// Per-game events, for an attached service.
    enum class GameEventValues : int { STARTED = 0, COMPLETED = 1, SKIPPED = 2 };

    /// An event's key-value data ("letter" -> "b", "game" -> "Bubbles", ...).
    using EventData = std::map<std::string, std::string>;
    /// Sees one event; `data` is null for an event reported without data, and valid only during
    /// the call.
    using Observer = std::function<void(EventValues event, const EventData* data)>;

    /// Reports one event; `data` may be null.
    static void TrackCustomEvent(EventValues customEvent, const EventData* data = nullptr);
    /// The same, with data given in place: TrackCustomEvent(e, {{"letter", "b"}}).
    static void TrackCustomEvent(EventValues customEvent, const EventData& data);
    /// Reports the device's system information. Records nothing: no service is attached.
    static void TrackSystemInfo();
    /// Where an attached service logs what it tracks while ShowTrackingLog is set. Does nothing
    /// while no service is attached.
    static void LogTracking(std::string_view eventName, const EventData* data);

    /// The event's name as declared ("MINIGAME_STARTED"); "UNKNOWN" for a value outside the list.
    static const char* ToString(EventValues customEvent);

    /// Adds an observer of every reported event; returns the id for RemoveObserver. Observers
    /// are called in the order they were added. Adding or removing observers from inside an
    /// observer is safe: it takes effect from the next event.
    static int AddObserver(Observer observer);
    /// Removes an observer; an unknown id is ignored.
    static void RemoveObserver(int id);

    /// The switch for an attached service to log what it tracks; class-wide.
    static inline bool ShowTrackingLog = true;

    // ---- Component -------------------------------------------------------------------------

    /// Scene value, copied into ShowTrackingLog when the component is created.
    bool showTrackingLog = true;

    void Awake() override;
};
