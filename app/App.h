#pragma once
// App: start-up checks, the engine and its platform pieces, and the main loop.
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class ClipLibrary;
}

class App {
public:
    explicit App(CommandLine options);
    ~App();
    /// Runs the game; returns the process exit code.
    int Run();

private:
    int RunHeadless();
    void InstallHeadlessAudio();
    CommandLine options_;
    std::unique_ptr<engine::ClipLibrary> clips_;
};
