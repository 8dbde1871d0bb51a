#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "art/Fonts.h"
#include "core/Globals.h"
#include "engine/DataPaths.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/StoredPreferences.h"

namespace {
void Fail(const std::string& message) { std::fprintf(stderr, "zorbly: %s\n", message.c_str()); }
}  // namespace

int App::Run() {
    engine::Resources::SetResourceRoot(engine::DataPaths::ResourceDir().string());
    if (auto problem = Globals::CheckDocuments()) {
        Fail(*problem);
        return 1;
    }
    if (auto missing = art::Fonts::MissingFontMessage()) {
        Fail(*missing);
        return 1;
    }
    return RunHeadless();
}

int App::RunHeadless() {
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    auto dataDir = engine::DataPaths::ResolveDataDir(options_.dataDir);
    engine::StoredPreferences::Install(engine::PlayerPrefs::Open(engine::DataPaths::PrefsFile(dataDir)));
    engine::Log::Info("zorbly: progress is kept in " + dataDir.string());
    std::puts("zorbly: there is no window yet; running the headless main loop (Ctrl-C to stop)");
    const float frame = 1.0f / 60;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        engine.Tick(frame);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
}
