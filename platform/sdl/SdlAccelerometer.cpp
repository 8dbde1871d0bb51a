/*
 * Opens the first accelerometer that SDL can open and, on each Poll, passes its reading to the
 * engine's input feed; without a sensor, Poll does nothing.
 */
#include "platform/sdl/SdlAccelerometer.h"

#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "engine/input/InputFeed.h"

namespace sdl {

SdlAccelerometer::SdlAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Remembered so that the destructor quits only what was started.
    subsystem_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) {
            const char* name = SDL_SensorGetName(sensor_);
            engine::Log::Info(std::string("[SdlAccelerometer] Reading ") +
                              (name ? name : "an accelerometer"));
            break;
        }
    }
}

SdlAccelerometer::~SdlAccelerometer() {
    if (sensor_) SDL_SensorClose(sensor_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlAccelerometer::Poll() {
    if (!sensor_) return;
    float data[3] = {};
    // A failed read leaves the last acceleration in place.
    if (SDL_SensorGetData(sensor_, data, 3) != 0) return;
    engine::InputFeed::SetAcceleration(ToAcceleration(data));
}

engine::Vector3 SdlAccelerometer::ToAcceleration(const float data[3]) {
    const float g = SDL_STANDARD_GRAVITY;
    // SDL reports m/s², so dividing gives units of g. A reading of (0, 9.80665, 0) becomes (0, -1,
    // 0).
    return {-data[0] / g, -data[1] / g, -data[2] / g};
}

}  // namespace sdl
