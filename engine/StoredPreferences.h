#pragma once
// The running engine's stored-preferences store: the game opens it at start-up (in the user's
// data folder) and installs it; tests install one in a temporary folder or in memory.
#include <memory>

#include "engine/PlayerPrefs.h"

namespace engine {

class StoredPreferences {
public:
    /// Makes `store` the current engine's store (replacing any earlier one).
    static void Install(std::unique_ptr<PlayerPrefs> store);
    /// The installed store; without one, an in-memory store (with a warning, once per engine),
    /// so that nothing fails for want of a store.
    static PlayerPrefs& Get();
    static bool IsInstalled();
};

}  // namespace engine
