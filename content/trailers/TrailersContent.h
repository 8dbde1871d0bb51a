#pragma once
// TrailersContent: every scene value of the trailer feature — the content server and the
// description files of the title's downloaded trailer button (`DownloadedTrailerButton`), the
// two pop-up templates, and the game trailer's clip.
//
// Object names scripts tap: DownloadedTrailerButton (the downloaded trailer button),
// TrailerCloseButton and TrailerStoreButton (its pop-up, "DownloadedTrailer"),
// GameTrailerCloseButton and GameTrailerStoreButton (the film button's pop-up, "GameTrailer").
#include <string>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class TrailerButton;

class TrailersContent {
public:
    /// The content server: a deployment value (--content-server overrides it). Nothing answers
    /// at this one, so without a deployment the button simply never appears.
    static inline const std::string DEFAULT_CONTENT_SERVER = "https://content.zorbly.example/";
    /// Description files below the server, without ".json"; the United Kingdom gets its own.
    static inline const std::string DATA_FILE = "trailers/tallywick";
    static inline const std::string DATA_FILE_UK = "trailers/tallywick-uk";
    static constexpr bool USE_ALTERNATIVE_DATA_FILE = false;
    /// The title screen has finished coming in by then (its last button is in after 2 s).
    static constexpr float INITIAL_WAIT = 2.5f;

    /// The downloaded trailer's pop-up, and the game trailer's (the resources loader's path).
    static inline const std::string DOWNLOADED_TRAILER_TEMPLATE = "Prefabs/DownloadedTrailer";

    /// Seconds of the pop-ups' opening animations.
    static constexpr float POPUP_IN_SECONDS = 0.5f;
    static constexpr float GAME_TRAILER_IN_SECONDS = 0.6f;
    /// The downloaded trailer's store button wakes after this; the game trailer's after its 38 s.
    static constexpr float HIDDEN_BUY_BUTTON_DELAY = 20;
    static constexpr float STORE_BUTTON_DELAY = 38;

    static void SetContentServer(std::string url);
    static const std::string& ContentServer();

    /// Pictures, the two templates and the clip; `gameTrailerTemplate` is the loader's path.
    static void Register(const std::string& gameTrailerTemplate);
    /// The downloaded trailer button in the title screen's top-right corner.
    static TrailerButton* BuildDownloadedTrailerButton(engine::RectTransform* title,
                                                       const std::string& soundPop);
    /// The film button opens the game trailer.
    static void WireGameTrailerButton(engine::Button* film, const std::string& soundPop);
};
