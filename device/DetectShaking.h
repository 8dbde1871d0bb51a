#pragma once
// DetectShaking: tells when the device is shaken. Every frame it keeps a running average of the
// magnitude of the device's acceleration (in g) with time constant `sampleDuration`, so at rest it
// settles at about 1 (gravity). When the average is above `threshold` and more than
// `shakeThrottleDuration` seconds have passed since the last shake, that is a shake: ShakeEvent,
// then ShakeAction, are raised. Times are the engine's game time; as the first shake is measured
// from 0, none comes in the first `shakeThrottleDuration` seconds.
//
// A device without an accelerometer reports plain gravity: the average stays at 1 and no shake
// ever comes.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Marrowind {

class DetectShaking : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    /// g: the average above which the device counts as shaken.
    float threshold = 1.4f;
    /// Seconds: time constant of the running average.
    float sampleDuration = 0.5f;
    /// Seconds: the least time between two shakes.
    float shakeThrottleDuration = 1;
    /// Bound in the scene; raised on a shake, after ShakeEvent.
    engine::Event<> ShakeAction;

    /// Raised on a shake, for code.
    engine::Event<> ShakeEvent;

    /// g: the running average of the acceleration's magnitude.
    float average = 0;
    /// Seconds: game time of the last shake.
    float timeOfLastStateChange = 0;

    void Update() override;
};

}  // namespace Marrowind
