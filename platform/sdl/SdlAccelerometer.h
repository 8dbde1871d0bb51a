#pragma once
// SdlAccelerometer: the device's accelerometer, through SDL's sensor API, fed to the engine as
// Input::acceleration in units of gravity. The sensor's axes are the device's (x right, y up,
// z out of the screen, metres per second squared, gravity included); the engine's acceleration
// is the reverse, so a device lying face up reads (0, 0, −1) and one held upright (0, −1, 0).
//
// Without a sensor (a desktop) nothing is fed: the engine keeps plain gravity and nothing ever
// counts as shaken. Main thread.
#include "engine/Vector3.h"

struct _SDL_Sensor;

namespace sdl {

class SdlAccelerometer {
public:
    /// Opens the first accelerometer SDL knows, if any.
    SdlAccelerometer();
    ~SdlAccelerometer();
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    bool present() const { return sensor_ != nullptr; }
    /// Reads the sensor and feeds the engine (once per frame, after the events are pumped).
    void Poll();

    /// A sensor reading (m/s², device axes) as the engine's acceleration (g).
    static engine::Vector3 ToAcceleration(const float data[3]);

private:
    _SDL_Sensor* sensor_ = nullptr;
    bool subsystem_ = false;
};

}  // namespace sdl
