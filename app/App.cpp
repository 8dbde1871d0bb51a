#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "art/Fonts.h"
#include "core/Globals.h"
#include "engine/DataPaths.h"
#include "engine/AudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "platform/headless/HeadlessAudio.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/StoredPreferences.h"

namespace {
void Fail(const std::string& message) { std::fprintf(stderr, "zorbly: %s\n", message.c_str()); }
}  // namespace

App::App(CommandLine options) : options_(std::move(options)) {}
App::~App() = default;

int App::Run() {
    auto resources = engine::DataPaths::ResourceDir();
    engine::Resources::SetResourceRoot(resources.string());
    std::string error;
    auto table = engine::CueTable::Load(resources / "Audio" / "cues.json", &error);
    if (!table) {
        Fail(error);
        return 1;
    }
    clips_ = std::make_unique<engine::ClipLibrary>(std::move(*table), engine::DataPaths::ResolveCacheDir(std::nullopt));
    if (options_.renderCueName) {
        if (!engine::RenderCueToWav(*clips_, *options_.renderCueName, *options_.renderCueFile, &error)) {
            Fail(error);
            return 1;
        }
        std::printf("zorbly: wrote %s (%.3f s) to %s\n", options_.renderCueName->c_str(),
                    clips_->Length(*options_.renderCueName), options_.renderCueFile->c_str());
        return 0;
    }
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

void App::InstallHeadlessAudio() {
    engine::ClipLibrary* clips = clips_.get();
    engine::AudioManager::Install(std::make_unique<headless::HeadlessAudio>(
        [clips](const std::string& cue) { return clips->Length(cue); },
        [clips](const std::string& cue) { return clips->Table().Has(cue); }));
}

int App::RunHeadless() {
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    auto dataDir = engine::DataPaths::ResolveDataDir(options_.dataDir);
    engine::StoredPreferences::Install(engine::PlayerPrefs::Open(engine::DataPaths::PrefsFile(dataDir)));
    engine::Log::Info("zorbly: progress is kept in " + dataDir.string());
    InstallHeadlessAudio();
    std::puts("zorbly: there is no window yet; running the headless main loop (Ctrl-C to stop)");
    const float frame = 1.0f / 60;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        engine.Tick(frame);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
}
