#pragma once
// BubbleClipEvent: an animation event for the decorative bubbles. The engine's clips carry no
// events, so this watches one clip of the Animation on the same object and runs `action` the
// first time that clip's playback reaches `time` seconds (once per instance, however often the
// clip loops).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animation;
}

class BubbleClipEvent : public engine::Component {
public:
    /// The clip watched, by its name on the Animation.
    std::string clipName;
    /// Seconds into the clip.
    float time = 0;
    std::function<void()> action;

    bool fired() const { return fired_; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animation> animation_;
    bool fired_ = false;
};
