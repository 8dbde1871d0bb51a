#pragma once
// SdlScreenSleep: applies the engine's screen sleep timeout (engine::Screen::sleepTimeout) to the
// system: while it is NEVER_SLEEP the screen saver and screen blanking are held off, otherwise
// the system's own setting rules. Needs SDL's video subsystem; main thread.
namespace sdl {

class SdlScreenSleep {
public:
    /// Holds the screen saver off, or lets it be, when `sleepTimeout` asks for a change.
    void Apply(int sleepTimeout);
    /// Whether this object holds the screen saver off now.
    bool heldAwake() const { return heldAwake_; }

private:
    bool heldAwake_ = false;
    bool applied_ = false;
};

}  // namespace sdl
