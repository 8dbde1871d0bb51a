/*
 * Keeps one preferences store per engine, as an engine service. Install hands the store over and
 * Get lends it out, so a reference from Get must not be kept across a later Install, which
 * destroys the earlier store.
 */
#include "engine/StoredPreferences.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct PrefsService {
    explicit PrefsService(Engine&) {}
    std::unique_ptr<PlayerPrefs> store;
};
}  // namespace

void StoredPreferences::Install(std::unique_ptr<PlayerPrefs> store) {
    Engine::Current().Service<PrefsService>().store = std::move(store);
}

PlayerPrefs& StoredPreferences::Get() {
    auto& service = Engine::Current().Service<PrefsService>();
    if (!service.store) {
        Log::Warning("[StoredPreferences] No store installed; keeping preferences in memory for this run");
        service.store = PlayerPrefs::OpenInMemory();
    }
    return *service.store;
}

// Also true once Get has created its in-memory fallback.
bool StoredPreferences::IsInstalled() {
    auto* service = Engine::Current().FindService<PrefsService>();
    return service && service->store;
}

}  // namespace engine
