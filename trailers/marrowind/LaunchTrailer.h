#pragma once
// Marrowind::LaunchTrailer: sits on the title screen's downloaded trailer button. A tap on it
// mutes the music, creates the trailer pop-up from `trailerPrefab` and hands it the video's
// address (CDN + VideoUrl of the tapped record). After a correct code in the pop-up's gate it
// opens the record's Android store address; when the pop-up is closed it unmutes the music at
// once, before the closing animation ends.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "trailers/TrailerButton.h"

namespace Marrowind {

class VideoTrailer;

class LaunchTrailer : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------
    engine::TemplatePtr trailerPrefab;

    // --- State -----------------------------------------------------------------------------
    engine::Ref<TrailerButton> trailerButton;
    /// The pop-up created last.
    engine::Ref<VideoTrailer> trailer;
    /// The record of the last tap.
    TrailerButton::TrailerData trailerData;

    void OnTrailerClick(const TrailerButton::TrailerData& data);
    void OnTrailerOpenURL();
    void OnTrailerClosed();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Marrowind
