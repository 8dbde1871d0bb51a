#pragma once
// Marrowind::UIVideoPlayer: plays a video into a UI raw image — the clip `videoToPlay`, or the
// address `videoToPlayURL` when one is set — and raises Event_VideoComplete when playback ends.
//
// The play routine adds a video player to this object (one that does not start by itself),
// prepares it and waits frame by frame until it is prepared, shows its texture in `image`,
// plays, and waits frame by frame while it plays. A video that cannot be prepared keeps the
// routine waiting (the pop-up around it can still be closed); one that fails while playing
// counts as ended. Stop() stops the player and forgets it.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class RawImage;
class Routine;
class VideoPlayer;
}  // namespace engine

namespace Marrowind {

class UIVideoPlayer : public engine::Component {
public:
    /// Raised when playback has ended.
    engine::Event<> Event_VideoComplete;

    // --- Scene values ----------------------------------------------------------------------
    engine::Ref<engine::RawImage> image;
    /// Resource path of the clip played when no address is set.
    std::string videoToPlay;
    /// Address of the video; played instead of the clip when not empty.
    std::string videoToPlayURL;
    bool autoPlay = false;

    // --- State -----------------------------------------------------------------------------
    engine::Ref<engine::VideoPlayer> videoPlayer;

    void Play();
    void Stop();
    engine::Routine PlayVideoCoroutine();

    void Start() override;
};

}  // namespace Marrowind
