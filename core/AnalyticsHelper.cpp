#include "core/AnalyticsHelper.h"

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

ObserverList& Observers() {
    static ObserverList list;
    return list;
}

}  // namespace

void AnalyticsHelper::TrackCustomEvent(EventValues customEvent, const EventData* data) {
    // Copied so that an observer may add or remove observers while it is called.
    std::vector<ObserverEntry> entries = Observers().entries;
    for (auto& entry : entries) {
        if (entry.observer) entry.observer(customEvent, data);
    }
}

void AnalyticsHelper::TrackCustomEvent(EventValues customEvent, const EventData& data) {
    TrackCustomEvent(customEvent, &data);
}

void AnalyticsHelper::TrackSystemInfo() {}

void AnalyticsHelper::LogTracking(std::string_view eventName, const EventData* data) {
    (void)eventName;
    (void)data;
}

const char* AnalyticsHelper::ToString(EventValues customEvent) {
    switch (customEvent) {
        case EventValues::LOADED: return "LOADED";
        case EventValues::FIRST_CLICK: return "FIRST_CLICK";
        case EventValues::GAME_MODE_STARTED: return "GAME_MODE_STARTED";
        case EventValues::SONG_MODE_STARTED: return "SONG_MODE_STARTED";
        case EventValues::GAME_MODE_QUIT: return "GAME_MODE_QUIT";
        case EventValues::SONG_MODE_QUIT: return "SONG_MODE_QUIT";
        case EventValues::PARENTS_SECTION: return "PARENTS_SECTION";
        case EventValues::PARENTS_TAB_ABOUT: return "PARENTS_TAB_ABOUT";
        case EventValues::PARENTS_TAB_SETTINGS: return "PARENTS_TAB_SETTINGS";
        case EventValues::PARENTS_TAB_TALLYWICK: return "PARENTS_TAB_TALLYWICK";
        case EventValues::PARENTS_LINK_CLICKED: return "PARENTS_LINK_CLICKED";
        case EventValues::PARENTS_RESET_PROGRESS: return "PARENTS_RESET_PROGRESS";
        case EventValues::PARENTS_CHANGE_LETTER_MODE: return "PARENTS_CHANGE_LETTER_MODE";
        case EventValues::MINIGAME_STARTED: return "MINIGAME_STARTED";
        case EventValues::MINIGAME_COMPLETE: return "MINIGAME_COMPLETE";
        case EventValues::MINIGAME_QUIT: return "MINIGAME_QUIT";
        case EventValues::ALL_MINIGAMES_COMPLETE: return "ALL_MINIGAMES_COMPLETE";
        case EventValues::ALL_CHARACTERS_COMPLETE: return "ALL_CHARACTERS_COMPLETE";
        case EventValues::CHARACTER_TAP_LETTER: return "CHARACTER_TAP_LETTER";
        case EventValues::CHARACTER_TAP_SONG: return "CHARACTER_TAP_SONG";
        case EventValues::SONG_COMPLETE: return "SONG_COMPLETE";
        case EventValues::TRAILER_OPENED: return "TRAILER_OPENED";
        case EventValues::TRAILER_COMPLETED: return "TRAILER_COMPLETED";
        case EventValues::TRAILER_CLOSED: return "TRAILER_CLOSED";
        case EventValues::TRAILER_LINK_CLICK: return "TRAILER_LINK_CLICK";
        case EventValues::TRAILER_PARENT_GATE_SUCCESS: return "TRAILER_PARENT_GATE_SUCCESS";
        case EventValues::LETTER_SONG_STARTED: return "LETTER_SONG_STARTED";
        case EventValues::LETTER_SONG_COMPLETE: return "LETTER_SONG_COMPLETE";
        case EventValues::PARENTS_TAB_ZORBLY: return "PARENTS_TAB_ZORBLY";
        case EventValues::PARENTS_TAB_GLIMMERKIN: return "PARENTS_TAB_GLIMMERKIN";
    }
    return "UNKNOWN";
}

int AnalyticsHelper::AddObserver(Observer observer) {
    auto& list = Observers();
    int id = list.nextId++;
    list.entries.push_back({id, std::move(observer)});
    return id;
}

void AnalyticsHelper::RemoveObserver(int id) {
    std::erase_if(Observers().entries, [id](const ObserverEntry& e) { return e.id == id; });
}
