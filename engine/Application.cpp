/*
 * Keeps a quit flag and a list of observers for each engine. Quit sets the flag before it calls
 * the observers, so one that asks IsQuitRequested already gets true.
 */
#include "engine/Application.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct ApplicationState {
    explicit ApplicationState(Engine&) {}
    bool quitRequested = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> observers;
};

ApplicationState& State() {
    return Engine::Current().Service<ApplicationState>();
}

}  // namespace

void Application::Quit() {
    ApplicationState& state = State();
    state.quitRequested = true;
    Log::Info("[Application] Quit requested");
    // A copy: an observer may remove itself.
    auto observers = state.observers;
    // Runs on every Quit, so a second request notifies again. An observer removed earlier in this
    // round is still called, because the loop walks the copy.
    for (auto& [id, observer] : observers)
        if (observer) observer();
}

bool Application::IsQuitRequested() {
    // Without a current engine there is no state to ask, and the answer is false.
    return Engine::HasCurrent() && State().quitRequested;
}

int Application::AddQuitObserver(std::function<void()> observer) {
    ApplicationState& state = State();
    const int id = state.nextId++;
    state.observers.emplace_back(id, std::move(observer));
    return id;
}

void Application::RemoveQuitObserver(int id) {
    if (!Engine::HasCurrent()) return;
    auto& observers = State().observers;
    std::erase_if(observers, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
