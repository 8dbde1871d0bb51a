#pragma once
// RandomMovement: lets an object drift around its starting point. Every changeInterval seconds a
// new destination is drawn inside a circle of `distance` around the start (in x and y); every
// frame the object eases toward it by a factor of frame time × speed.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

class RandomMovement : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    /// World units.
    float distance = 0;
    /// Approach factor per second.
    float speed = 0;
    /// Seconds between destinations.
    float changeInterval = 1;

    // --- State ---------------------------------------------------------------------------------
    engine::Vector3 destination;
    engine::Vector3 startPosition;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine ChangeDestination();
    engine::RoutineHandle routine_;
};
