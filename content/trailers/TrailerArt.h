#pragma once
// TrailerArt: the pictures of the trailer feature — the pop-ups' cards, frames and buttons, the
// downloaded trailer button's ring, and the icon the content folder serves (see
// scripts/make-trailer-content). Registered by resource path under "Textures/Trailers/".
#include <string>
#include <vector>

#include "engine/Texture.h"

class TrailerArt {
public:
    static inline const std::string FOLDER = "Textures/Trailers/";
    static inline const std::string CARD = FOLDER + "Card";
    static inline const std::string FRAME = FOLDER + "Frame";
    static inline const std::string CLOSE = FOLDER + "Close";
    static inline const std::string STORE = FOLDER + "Store";
    static inline const std::string BUTTON_RING = FOLDER + "ButtonRing";
    /// The advertised app's icon, as the content server serves it.
    static inline const std::string CONTENT_ICON = FOLDER + "ContentIcon";

    /// Reference pixels of the pictures (the UI is laid out for 1280 × 800).
    static constexpr int CARD_WIDTH = 940, CARD_HEIGHT = 640;
    static constexpr int FRAME_WIDTH = 824, FRAME_HEIGHT = 480;
    static constexpr int VIDEO_WIDTH = 800, VIDEO_HEIGHT = 450;
    static constexpr int STORE_WIDTH = 300, STORE_HEIGHT = 96;
    static constexpr int RING_SIDE = 150;
    static constexpr int ICON_SIDE = 256;

    static void Register();
    static std::vector<std::string> AllPaths();

    /// One picture of the game trailer's clip, `seconds` into it (for GameTrailerClip).
    static void DrawClipPicture(double seconds, int width, int height, uint8_t* rgba);
};
