#pragma once
// TimedDestroy: an object that removes itself `delay` seconds after the scene starts (one-off
// effects). ManualDestroy removes it at once; a pending removal is cancelled at destruction.
#include <string_view>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"

class TimedDestroy : public engine::Component, public engine::MessageReceiver {
public:
    // --- Scene values ------------------------------------------------------------------------
    /// Seconds of the object's life after its Start.
    float delay = 3;

    /// Destroys this component's object (at the end of the frame).
    void ManualDestroy();

    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
    void Start() override;
    void OnDestroy() override;
};
