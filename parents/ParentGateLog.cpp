/*
 * Keeps a process-wide list of observers and passes each reported challenge to them. Ids rise from
 * 1 and are not reused after removal, so the map's key order is the order of adding.
 */
#include "parents/ParentGateLog.h"

#include <map>
#include <utility>

namespace {

struct Observers {
    std::map<int, std::function<void(const ParentGateLog::Challenge&)>> list;
    int next = 1;
};

Observers& All() {
    static Observers observers;
    return observers;
}

}  // namespace

int ParentGateLog::AddObserver(std::function<void(const Challenge&)> observer) {
    int id = All().next++;
    All().list.emplace(id, std::move(observer));
    return id;
}

void ParentGateLog::RemoveObserver(int id) {
    All().list.erase(id);
}

void ParentGateLog::Report(const Challenge& challenge) {
    // Removal during the loop changes only the original list; an observer removed by another is
    // still called this round.
    auto observers = All().list;  // an observer may remove itself
    for (auto& [id, observer] : observers)
        if (observer) observer(challenge);
}
