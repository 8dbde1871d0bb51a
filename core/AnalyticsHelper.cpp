/*
 * Hands each usage event, during the reporting call itself, to a process-wide list of observers
 * and stores nothing. Reporting, adding and removing share that list through one accessor, so they
 * work without a component instance. An observer gets the event value and the caller's data
 * pointer as passed, and ToString turns the value into a name.
 */
#include "core/AnalyticsHelper.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

struct ObserverEntry {
    int id;
    AnalyticsHelper::Observer observer;
};

struct ObserverList {
    std::vector<ObserverEntry> entries;
    int nextId = 1;
};

// Built on first use, so an observer can be added even while other files' static objects are still
// being set up.
ObserverList& Observers() {
    static ObserverList list;
    return list;
}

}  // namespace

void AnalyticsHelper::TrackCustomEvent(EventValues customEvent, const EventData* data) {
    // Copied so that an observer may add or remove observers while it is called.
    std::vector<ObserverEntry> entries = Observers().entries;
    for (auto& entry : entries) {
        // Calling an empty std::function would throw, so an observer without a target is skipped.
        if (entry.observer) entry.observer(customEvent, data);
    }
}

void AnalyticsHelper::TrackCustomEvent(EventValues customEvent, const EventData& data) {
    TrackCustomEvent(customEvent, &data);
}

void AnalyticsHelper::Awake() {
    ShowTrackingLog = showTrackingLog;
}

void AnalyticsHelper::TrackSystemInfo() {}

void AnalyticsHelper::LogTracking(std::string_view eventName, const EventData* data) {
    (void)eventName;
    (void)data;
}

const char* AnalyticsHelper::ToString(EventValues customEvent) {
    // Indexed by value; the events run 0..29 without gaps.
    static constexpr const char* NAMES[] = {
        "LOADED",
        "FIRST_CLICK",
        "GAME_MODE_STARTED",
        "SONG_MODE_STARTED",
        "GAME_MODE_QUIT",
        "SONG_MODE_QUIT",
        "PARENTS_SECTION",
        "PARENTS_TAB_ABOUT",
        "PARENTS_TAB_SETTINGS",
        "PARENTS_TAB_TALLYWICK",
        "PARENTS_LINK_CLICKED",
        "PARENTS_RESET_PROGRESS",
        "PARENTS_CHANGE_LETTER_MODE",
        "MINIGAME_STARTED",
        "MINIGAME_COMPLETE",
        "MINIGAME_QUIT",
        "ALL_MINIGAMES_COMPLETE",
        "ALL_CHARACTERS_COMPLETE",
        "CHARACTER_TAP_LETTER",
        "CHARACTER_TAP_SONG",
        "SONG_COMPLETE",
        "TRAILER_OPENED",
        "TRAILER_COMPLETED",
        "TRAILER_CLOSED",
        "TRAILER_LINK_CLICK",
        "TRAILER_PARENT_GATE_SUCCESS",
        "LETTER_SONG_STARTED",
        "LETTER_SONG_COMPLETE",
        "PARENTS_TAB_ZORBLY",
        "PARENTS_TAB_GLIMMERKIN",
    };
    // Compared as an int so that both ends are checked: 29 gives the last name, -1 and 30 give
    // "UNKNOWN".
    const auto index = static_cast<int>(customEvent);
    return index >= 0 && index < static_cast<int>(std::size(NAMES)) ? NAMES[index] : "UNKNOWN";
}

int AnalyticsHelper::AddObserver(Observer observer) {
    auto& list = Observers();
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a later
    // observer.
    int id = list.nextId++;
    list.entries.push_back({id, std::move(observer)});
    return id;
}

void AnalyticsHelper::RemoveObserver(int id) {
    std::erase_if(Observers().entries, [id](const ObserverEntry& e) { return e.id == id; });
}
