#pragma once
// App: start-up checks, the engine and its platform pieces, and the main loop.
#include "app/CommandLine.h"

class App {
public:
    explicit App(CommandLine options) : options_(std::move(options)) {}
    /// Runs the game; returns the process exit code.
    int Run();

private:
    int RunHeadless();
    CommandLine options_;
};
