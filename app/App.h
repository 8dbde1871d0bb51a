#pragma once
// App: start-up checks, the engine and its platform pieces, and the main loop.
//
// Backends, by command line:
//   --screenshot FILE   headless on virtual time for --after seconds (1/60 s frames), then the
//                       frame is drawn off-screen at --screen size and written as PNG
//   --headless          the main loop on virtual time, without a window
//   (default)           the SDL window; without a display, one message and exit code 2
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class ClipLibrary;
class Engine;
}  // namespace engine

class App {
public:
    explicit App(CommandLine options);
    ~App();
    /// Runs the game; returns the process exit code.
    int Run();

private:
    int RunHeadless();
    int RunScreenshot();
    int RunWindowed();
    /// Stored preferences (when `openStore`) and audio for a new engine; `withDevice`: SDL_mixer
    /// (silent with a warning when there is no device), else virtual-time audio with the same clip
    /// lengths.
    void SetUpEngine(bool withDevice, bool openStore);
    /// Opens the store in the data folder, installs it, and says on the console where progress
    /// is kept, or why it is kept only for this session.
    void OpenStore();
    int RunScript();
    /// --render-picture: one picture resource as a PNG.
    int RenderPicture();
    /// Video writer, content server and reachability, from the command line.
    void SetUpNetwork();
    void InstallHeadlessAudio();
    /// "main" when content registered it, else the demo scene.
    static void LoadMainScene();

    CommandLine options_;
    std::unique_ptr<engine::ClipLibrary> clips_;
};
