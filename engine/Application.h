#pragma once
// Application: what the game asks of the program that runs it as a whole.
//
//   engine::Application::Quit();   // the device's back on the first screen: leave the game
//
// Quit is a request: the platform honours it after the frame in progress (a window's loop ends,
// as when the window is closed). Runs without a window of their own (a scripted run, a test's
// harness) take note of the request and go on; observers hear every request (a scripted run's
// trace is one). Per engine; main thread only.
#include <functional>

namespace engine {

class Application {
public:
    /// Asks the platform to end the run; logged, observers told.
    static void Quit();
    /// A quit was asked for in the current engine's run.
    static bool IsQuitRequested();

    /// Observers of quit requests in the current engine; Add returns an id for Remove.
    static int AddQuitObserver(std::function<void()> observer);
    static void RemoveQuitObserver(int id);
};

}  // namespace engine
