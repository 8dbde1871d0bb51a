/*
 * Turns parsed options into one run of the game and its exit code. Start-up checks come first;
 * after them control goes to a one-shot export, a screenshot, a headless run, a scripted run or a
 * window. The runs that play the game construct an Engine, install audio, web, video and address
 * backends around it, and only then load the main scene, so the scene finds its services in place.
 * The clip library made during start-up is shared by the audio backends and the recorder. Failures
 * are printed to stderr and returned as non-zero codes rather than thrown.
 */
#include "app/App.h"

#include "app/PlayRecorder.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <thread>

#include "art/Fonts.h"
#include "art/Png.h"
#include "characters/NewCharacterManager.h"
#include "content/Content.h"
#include "content/MainScene.h"
#include "content/trailers/TrailersContent.h"
#include "core/AnalyticsHelper.h"
#include "core/Globals.h"
#include "core/Manager.h"
#include "engine/Application.h"
#include "engine/AsyncLoader.h"
#include "engine/AudioManager.h"
#include "engine/DataPaths.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StoredPreferences.h"
#include "engine/UrlOpener.h"
#include "engine/UserFiles.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "parents/ParentGateLog.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessUrlOpener.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/TraceWriter.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/SystemReachability.h"
#include "platform/sdl/DesktopUrlOpener.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/TextRasterizer.h"
#include "platform/sdl/TexturePng.h"
#include "platform/video/FfmpegVideoDecoder.h"
#include "platform/video/WebmWriter.h"
#include "ui/ScreenManager.h"

namespace {

// As close to the process start as this program can see: static initialisation, before main.
const auto PROCESS_START = std::chrono::steady_clock::now();

constexpr const char* NO_DISPLAY =
    "zorbly: no display found. Run it in a desktop session, or under a virtual display: xvfb-run make play";

void Fail(const std::string& message) {
    std::fprintf(stderr, "zorbly: %s\n", message.c_str());
}

/// The member's name, as the trace shows it.
const char* GameStateName(int state) {
    // Indexed by the numeric value of the game state, so the order here must follow that enum, and
    // the 5 below must grow with the list. State 2 gives "Song"; -1 or 5 falls outside and gives
    // "None".
    static constexpr const char* NAMES[] = {"None", "Menus", "Song", "Interactive", "SubGame"};
    return state >= 0 && state < 5 ? NAMES[state] : "None";
}

// Unset, empty and exactly "0" count as off. Any other text counts as on, so "false" and "00"
// switch the flag on too.
bool EnvironmentFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

/// On desktop Linux a window needs an X11 or Wayland display to talk to.
bool DisplayMissing() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // One of the two is enough: a session with only WAYLAND_DISPLAY set still counts as having a
    // display.
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

// The body reads options_, not the parameter, because the parameter has already been moved from.
// The frame-rate switch is a static of MainScene, so it is in place before a scene exists.
App::App(CommandLine options) : options_(std::move(options)) {
    MainScene::showFps = options_.fps;
}
App::~App() = default;

// Returns 1 for a failed check or export; the windowed run adds 2 for a missing display. The cheap
// one-shot modes leave as early as their needs allow, so the order of the steps decides which
// checks a mode has to pass.
int App::Run() {
    auto resources = engine::DataPaths::ResourceDir();
    engine::Resources::SetResourceRoot(resources.string());
    // The font check (the font library reads its whole cache) goes on beside the cue table.
    auto fontCheck = std::async(std::launch::async, [] { return art::Fonts::MissingFontMessage(); });
    std::string error;
    // A bad table is said once, as the start-up message below, not also by the table's own log line.
    engine::Log::SetConsoleEnabled(false);
    auto table = engine::CueTable::Load(resources / "Audio" / "cues.json", &error);
    engine::Log::SetConsoleEnabled(true);
    if (!table) {
        Fail(error);
        // Leaving here still waits for the font check: the future from std::async joins its worker
        // when it is destroyed. The same holds for the early returns below that come before
        // fontCheck.get().
        return 1;
    }
    // Must exist before the modes below, since SetUpEngine, the recorder and the cue export
    // dereference clips_ without testing it.
    clips_ = std::make_unique<engine::ClipLibrary>(std::move(*table),
                                                   engine::DataPaths::ResolveCacheDir(std::nullopt));
    // Exporting a cue needs the cue table and nothing else, so it runs ahead of the document and
    // font checks, and their problems do not stop it. Only the name is tested: the command line
    // sets name and file together.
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
    // get() blocks until the worker is done, and would rethrow an exception from it here.
    if (auto missing = fontCheck.get()) {
        Fail(*missing);
        return 1;
    }
    // Has to precede the modes, because RunWindowed asks whether the backdrop scene is registered
    // and every playing mode loads a scene by name.
    Content::RegisterAll();
    if (options_.renderPicturePath) return RenderPicture();
    SetUpNetwork();
    // Tested before headless, so giving both --screenshot and --headless takes the screenshot
    // instead of entering the endless loop.
    if (options_.screenshot) return RunScreenshot();
    if (options_.headless) return RunHeadless();
    return RunWindowed();
}

void App::OpenStore() {
    auto dataDir = engine::DataPaths::ResolveDataDir(options_.dataDir);
    auto store = engine::PlayerPrefs::Open(engine::DataPaths::PrefsFile(dataDir));
    // Where progress goes is said once on the console: here, or by the store's own warning when
    // it keeps changes in memory only.
    if (store->IsPersistent()) engine::Log::Info("zorbly: progress is kept in " + dataDir.string());
    engine::StoredPreferences::Install(std::move(store));
    // The child's pictures are kept beside the progress.
    engine::UserFiles::SetFolder(dataDir);
    sdl::TexturePng::Install();
}

// Loads the resource under an Engine that is never ticked; no store, audio, network or scene is
// set up for it. An unknown path and an unwritable file both end in exit code 1.
int App::RenderPicture() {
    engine::Engine engine;
    engine::TexturePtr picture = engine::Resources::LoadTexture(*options_.renderPicturePath);
    if (!picture) {
        Fail("no picture at '" + *options_.renderPicturePath + "'");
        return 1;
    }
    if (!art::WritePng(*picture, *options_.renderPictureFile)) {
        Fail("cannot write " + *options_.renderPictureFile);
        return 1;
    }
    std::printf("zorbly: wrote %s (%d x %d) to %s\n", options_.renderPicturePath->c_str(), picture->width(),
                picture->height(), options_.renderPictureFile->c_str());
    return 0;
}

// An explicit --network wins in every mode. With --headless --network lan the game sees a LAN;
// with --headless alone it sees no network; in a window without the option the system is asked.
void App::SetUpNetwork() {
    video::WebmWriter::Install();
    if (options_.contentServer) TrailersContent::SetContentServer(*options_.contentServer);
    // A run on virtual time must not depend on the machine's network: it has none unless told.
    if (options_.network)
        engine::Reachability::SetOverride(engine::Reachability::Parse(*options_.network));
    else if (options_.headless || options_.screenshot)
        engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    else
        net::SystemReachability::Install();
}

// Call it once the Engine exists and before a scene is loaded. Passing openStore as false leaves
// the store to the caller, which must then run OpenStore itself; RunScript does so for a traced
// run.
void App::SetUpEngine(bool withDevice, bool openStore) {
    if (openStore) OpenStore();
    engine::WebClient::Install(std::make_unique<net::CurlWebClient>());
    engine::VideoDecoder::Install(std::make_unique<video::FfmpegVideoDecoder>());
    if (withDevice)
        engine::AudioManager::Install(sdl::SdlAudio::Create(*clips_, {.mute = options_.mute}));
    else
        InstallHeadlessAudio();
    // Only a windowed run opens addresses with the desktop; a headless one just notes them.
    if (withDevice)
        engine::UrlOpener::Install(std::make_unique<sdl::DesktopUrlOpener>());
    else
        engine::UrlOpener::Install(std::make_unique<headless::HeadlessUrlOpener>());
}

void App::LoadMainScene() {
    engine::SceneManager::LoadScene("main");
}

void App::InstallHeadlessAudio() {
    // The callbacks below keep this raw pointer, so clips_ must not be reset or replaced while the
    // audio made here is in use. They ask the library at each call, which gives virtual-time audio
    // the real cue lengths without a sound device.
    engine::ClipLibrary* clips = clips_.get();
    auto audio = std::make_unique<headless::HeadlessAudio>(
        [clips](const std::string& cue) { return clips->Length(cue); },
        [clips](const std::string& cue) { return clips->Table().Has(cue); });
    audio->SetSoundGroups([clips](const std::string& group) { return clips->Table().Group(group); });
    engine::AudioManager::Install(std::move(audio));
}

// Without a script this never returns: the loop has no exit, and the process ends by a signal.
// With one, RunScript takes over before an Engine is made here.
int App::RunHeadless() {
    if (options_.script) return RunScript();
    // Without --seed the seed is 0, so runs start from the same seed unless told otherwise.
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    SetUpEngine(false, true);
    // Set before the scene loads, so that layout done while loading sees the requested size.
    engine::Screen::SetResolution(options_.screen.width, options_.screen.height);
    LoadMainScene();
    std::puts("zorbly: running headless on virtual time (Ctrl-C to stop)");
    const float frame = engine::FRAME_SECONDS;
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        engine.Tick(frame);
        // The deadline advances by a fixed step instead of being counted from now, so delays do
        // not add up. At 1/60 s a 5 ms tick is followed by about 11.7 ms of sleep; after a 30 ms
        // tick the deadline has passed, sleep_until returns at once and the loop catches up.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(frame));
        std::this_thread::sleep_until(next);
    }
}

// Gathers callbacks in RunOptions and hands them to ScriptRunner::RunFile, which drives the
// engine. The lambdas refer to this, the engine and the trace, so all the work has to finish
// inside this call.
int App::RunScript() {
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    // With a trace the store opens once the trace is listening, so what the store says about its
    // file (moved aside, read-only, held by another copy) is in the trace.
    const bool traced = options_.trace.has_value();
    SetUpEngine(false, !traced);
    // Installed before the script runs, because its screenshots and recording draw text.
    sdl::TextRasterizer text;
    text.Install();
    headless::RunOptions run;
    run.tracePath = options_.trace.value_or("");
    run.screenWidth = options_.screen.width;
    run.screenHeight = options_.screen.height;
    // Makes a fresh target for each screenshot at the current screen size, so a change of
    // resolution during the script is followed. Failure is reported through error and the return
    // value, not printed here.
    run.screenshot = [](const std::filesystem::path& file, std::string& error) {
        sdl::OffscreenTarget target(engine::Screen::width(), engine::Screen::height());
        if (!target.valid()) {
            error = "cannot draw off-screen";
            return false;
        }
        target.Render(engine::RenderQueue::Build());
        if (!target.WritePng(file.string())) {
            error = "cannot write " + file.string();
            return false;
        }
        return true;
    };
    run.setUp = [] { LoadMainScene(); };
    // Declared after the engine and therefore destroyed before it, which matters because the
    // recorder is started on that engine.
    std::unique_ptr<PlayRecorder> recorder;
    if (options_.record) {
        std::string error;
        recorder = PlayRecorder::Start(engine, *clips_, *options_.record, options_.screen.width,
                                       options_.screen.height, &error);
        if (!recorder) {
            Fail("cannot record to " + *options_.record + ": " + error);
            return 1;
        }
    }
    // Opens the store first, then notes the starting progress, then adds the listeners, so the
    // opening progress line comes before any change to it. Each listener holds a reference to the
    // trace, so whatever is added here must also be undone in the close action at the end.
    run.onTraceOpen = [this, &engine](headless::TraceWriter& trace) {
        OpenStore();
        // The progress the run starts from, as stored (letters with no key yet are left out).
        headless::TraceFields progress;
        engine::PlayerPrefs& store = engine::StoredPreferences::Get();
        for (const auto& letter : Globals::ALPHABET_ARR) {
            std::string key = Globals::ALPHABET + "_" + letter;
            if (store.HasKey(key)) progress.emplace_back(key, store.GetString(key));
        }
        trace.Record("progress", progress);
        int observer = AnalyticsHelper::AddObserver(
            [&trace](AnalyticsHelper::EventValues e, const AnalyticsHelper::EventData* data) {
                trace.RecordEvent(AnalyticsHelper::ToString(e), data);
            });
        // The screen shown changes inside the UI shell; the trace notes each change once.
        auto shown = std::make_shared<std::string>();
        // The last name is held by a shared pointer because the hook outlives this lambda. It
        // starts empty, so nothing is written until a named screen appears; going from a screen
        // back to none writes an empty name.
        auto hook = engine.AddStageHook(engine::FrameStage::Render, [&trace, shown](float) {
            ScreenManager* screens = ScreenManager::Existing();
            // The cast gives null both for no screen and for one that is not a Component, and
            // either case is treated as an empty name.
            auto* screen = screens ? dynamic_cast<engine::Component*>(screens->currentScreen()) : nullptr;
            std::string name = screen ? screen->name() : "";
            if (name == *shown) return;
            *shown = name;
            trace.Record("screen", {{"name", name}});
        });
        // Addresses the game asks to open: opened by nobody, written down as "url" lines.
        engine::UrlOpener::Install(
            std::make_unique<headless::HeadlessUrlOpener>([&trace](const std::string& url) {
                trace.Record("url", {{"url", url}});
            }));
        int gates = ParentGateLog::AddObserver([&trace](const ParentGateLog::Challenge& challenge) {
            headless::TraceFields fields{{"gate", challenge.gate}, {"name", challenge.name}};
            // A sum with two numbers, say 3 and 4, is written as first 3 and second 4. Everything
            // else is joined without separators, so 7, 1, 5 becomes the digits "715".
            if (challenge.gate == "sum" && challenge.numbers.size() == 2) {
                fields.emplace_back("first", challenge.numbers[0]);
                fields.emplace_back("second", challenge.numbers[1]);
            } else {
                std::string digits;
                for (int n : challenge.numbers) digits += std::to_string(n);
                fields.emplace_back("digits", digits);
            }
            fields.emplace_back("answer", challenge.answer);
            trace.Record("gate", fields);
        });
        // Every change to the store, as it is made.
        int writes = store.AddWriteObserver([&trace](const engine::PlayerPrefs::WriteEvent& e) {
            using Action = engine::PlayerPrefs::WriteEvent::Action;
            headless::TraceFields f;
            // A wipe of the whole store has no key, so it is marked with deleteAll instead; a
            // single deletion carries its key and deleted. Text and numbers share the field name
            // "value", each keeping its own type.
            if (e.action == Action::DeleteAll) f.emplace_back("deleteAll", true);
            if (e.action != Action::DeleteAll) f.emplace_back("key", e.key);
            if (e.text) f.emplace_back("value", *e.text);
            if (e.number) f.emplace_back("value", *e.number);
            if (e.action == Action::Delete) f.emplace_back("deleted", true);
            f.emplace_back("saved", e.saved);
            trace.Record("store", f);
        });
        // The game state and the current letter, whenever either changes (checked every frame).
        auto last = std::make_shared<std::pair<int, int>>(INT_MIN, INT_MIN);
        // INT_MIN matches neither fallback below, so the first frame writes a line even without a
        // Manager: state 0, shown as "None", with CurrentId -1. After that only a change in one of
        // the two does.
        auto stateHook = engine.AddStageHook(engine::FrameStage::Render, [&trace, last](float) {
            Manager* manager = Manager::Existing();
            const int state = manager ? static_cast<int>(manager->GameState()) : 0;
            NewCharacterManager* characters = manager ? manager->CharacterManager.get() : nullptr;
            const int current = characters ? characters->CurrentId() : -1;
            if (std::pair(state, current) == *last) return;
            *last = {state, current};
            trace.Record("state", {{"GameState", GameStateName(state)}, {"CurrentId", current}});
        });
        // The music's mute state as it changes, and each video player's progress.
        auto muted = std::make_shared<bool>(false);
        // Starts from unmuted, so a run that begins with the music on writes no line until it is
        // first muted.
        auto music = engine.AddStageHook(engine::FrameStage::Render, [&trace, muted](float) {
            const bool now = engine::AudioManager::Instance().PlaylistsMuted();
            if (now == *muted) return;
            *muted = now;
            trace.Record("music", {{"muted", now}});
        });
        int videos = engine::VideoPlayer::AddStateObserver(
            [&trace](const engine::VideoPlayer& player, const char* state) {
                trace.Record("video", {{"state", state}, {"source", player.Describe()}});
            });
        // The game asking to leave (the back key on the title): a scripted run notes it and goes on.
        int quits = engine::Application::AddQuitObserver([&trace] { trace.Record("quit", {}); });
        // The ids are copied in, since the locals are gone by the time this runs. It cuts every
        // tie to the trace before the trace goes away; an observer left behind would write through
        // a dangling reference.
        trace.AddCloseAction([observer, hook, stateHook, writes, gates, music, videos, quits, &engine] {
            engine::Application::RemoveQuitObserver(quits);
            AnalyticsHelper::RemoveObserver(observer);
            engine.RemoveStageHook(hook);
            engine.RemoveStageHook(stateHook);
            engine.RemoveStageHook(music);
            engine::VideoPlayer::RemoveStateObserver(videos);
            // The store may already have been uninstalled by now, and then there is no observer
            // list to remove from.
            if (engine::StoredPreferences::IsInstalled())
                engine::StoredPreferences::Get().RemoveWriteObserver(writes);
            ParentGateLog::RemoveObserver(gates);
            // The opener installed above has no id to remove, so it is replaced by one that does
            // not refer to the trace.
            engine::UrlOpener::Install(std::make_unique<headless::HeadlessUrlOpener>());
        });
    };
    int code = headless::ScriptRunner::RunFile(engine, *options_.script, run);
    // Finished whatever the script's result was, so a failing script still leaves its video. A
    // recording that cannot be completed returns 1 in place of the script's own code.
    if (recorder) {
        std::string error;
        if (!recorder->Finish(&error)) {
            Fail("cannot record to " + *options_.record + ": " + error);
            return 1;
        }
        std::printf("zorbly: recorded %.2f s to %s\n", recorder->Seconds(), options_.record->c_str());
    }
    return code;
}

int App::RunScreenshot() {
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    SetUpEngine(false, true);
    const int w = options_.screen.width, h = options_.screen.height;
    engine::Screen::SetResolution(w, h);
    sdl::TextRasterizer text;
    text.Install();
    LoadMainScene();
    // Plays virtual time rather than waiting: the default 2.0 s at 1/60 s a frame is about 120
    // ticks, run as fast as the machine can.
    headless::HeadlessClock(engine::FRAME_SECONDS).RunFor(engine, options_.screenshotAfter);
    engine::DrawFrame frame = engine::RenderQueue::Build();
    sdl::OffscreenTarget target(w, h);
    if (!target.valid()) {
        Fail("cannot draw off-screen");
        return 1;
    }
    target.Render(frame);
    if (!target.WritePng(*options_.screenshot)) {
        Fail("cannot write " + *options_.screenshot);
        return 1;
    }
    std::printf("zorbly: wrote a %dx%d screenshot after %.2f s to %s\n", w, h, options_.screenshotAfter,
                options_.screenshot->c_str());
    return 0;
}

// Code 2 is kept for a missing display, 1 for other start-up failures. The early check covers
// desktop Linux; elsewhere the platform's own error is what reveals it.
int App::RunWindowed() {
    if (DisplayMissing()) {
        std::fputs(NO_DISPLAY, stderr);
        std::fputc('\n', stderr);
        return 2;
    }
    sdl::SdlPlatformOptions platformOptions;
    if (options_.window) {
        platformOptions.window.width = options_.window->width;
        platformOptions.window.height = options_.window->height;
    }
    platformOptions.window.fullscreen = options_.fullscreen;
    // A name that Parse does not recognise falls back to Auto instead of stopping the start-up.
    platformOptions.window.renderer =
        sdl::RendererChoice::Parse(options_.renderer).value_or(sdl::RendererChoice::Request::Auto);
    platformOptions.logFirstFrame = EnvironmentFlag("ZORBLY_TIMING");
    platformOptions.startTime = PROCESS_START;
    // The delay is read only when a capture file is named. atof gives 0 for text that is not a
    // number.
    if (const char* capture = std::getenv("ZORBLY_CAPTURE"); capture && *capture) {
        platformOptions.captureFile = capture;
        if (const char* after = std::getenv("ZORBLY_CAPTURE_AFTER"))
            platformOptions.captureAfter = std::atof(after);
    }
    engine::Engine engine({.seed = options_.seed.value_or(0)});
    // The first picture (the title's sky and hills) before the sound device, the store and the
    // main scene, which take most of the start-up; its pictures are drawn on other threads while
    // the window is made.
    const bool backdrop = engine::SceneManager::IsSceneRegistered(MainScene::BACKDROP_NAME);
    std::future<std::string> backdropArt;
    if (backdrop) backdropArt = engine::AsyncLoader::RunOnThread(engine, MainScene::PrepareBackdrop);
    std::string error;
    auto platform = sdl::SdlPlatform::Create(platformOptions, &error);
    // Collected before the platform is checked, so no return below leaves the worker drawing for
    // an engine that is being destroyed. A failed drawing is only logged; the start-up goes on.
    // The future is not valid when no backdrop is registered.
    if (backdropArt.valid()) {
        if (std::string failed = backdropArt.get(); !failed.empty())
            engine::Log::Error("[App] Drawing the first picture failed: " + failed);
    }
    if (!platform) {
        // A prefix test: rfind from position 0 matches only at the start of the text. Rewording
        // that error in the platform would turn exit code 2 into 1.
        if (error.rfind("no display", 0) == 0) {
            std::fputs(NO_DISPLAY, stderr);
            std::fputc('\n', stderr);
            return 2;
        }
        Fail(error);
        return 1;
    }
    // Shown before SetUpEngine, so the backdrop scene must do without the store, audio and other
    // services installed there.
    if (backdrop) {
        engine::SceneManager::LoadScene(MainScene::BACKDROP_NAME);
        platform->PresentNow(engine);
    }
    SetUpEngine(true, true);
    // Real time: background loads finish when their workers do.
    engine::SceneManager::SetDeterministic(false);
    sdl::WindowSizes sizes = platform->window().Sizes();
    // Uses the drawable size, not the window size: on a high-density display a 1280x800 window may
    // have 2560x1600 pixels to draw on.
    engine::Screen::SetResolution(sizes.drawableWidth, sizes.drawableHeight);
    LoadMainScene();
    if (platformOptions.logFirstFrame) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                        PROCESS_START);
        engine::Log::Info("main scene made after " + std::to_string(ms.count()) + " ms");
    }
    platform->Run(engine);
    return 0;
}
