#pragma once
// AnimationDestroyOnComplete: lets an animation clip remove its own object when it has played —
// a one-off effect ends with an event calling "DestroySelf" at the clip's end. Destroying the
// component destroys its object too.
#include <string_view>

#include "engine/Component.h"
#include "engine/MessageReceiver.h"

class AnimationDestroyOnComplete : public engine::Component, public engine::MessageReceiver {
public:
    /// Destroys this component's object at the end of the frame.
    void DestroySelf();

    bool ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) override;
    void OnDestroy() override;
};
