#pragma once
// MainArt: the artwork of the main scene, served by resource path through engine::Resources
// texture providers — the logo, the candy buttons of the title and game screens, the loading
// wheel, and the world's sky, hills and clouds. Every picture is drawn on demand by the art
// toolkit (so on a worker thread when a scene prepares it) and cached by Resources per engine.
//
// Paths are the names the scene uses; a button's path is BUTTONS + its name ("Textures/UI/
// Buttons/play"). Register() is idempotent: it replaces the providers with the same ones.
#include <string>
#include <string_view>
#include <vector>

#include "art/Icon.h"
#include "engine/Color.h"

class MainArt {
public:
    /// The title logo's name below "Textures/" (the title screen's logoZorbly).
    static inline const std::string LOGO_NAME = "logoZorbly";
    static inline const std::string LOGO = "Textures/" + LOGO_NAME;
    static inline const std::string BUTTONS = "Textures/UI/Buttons/";
    static inline const std::string LOADING_WHEEL = "Textures/UI/LoadingWheel";
    static inline const std::string SKY = "Textures/World/Sky";
    /// One tile of each hill layer; tiles repeat sideways without a seam.
    static inline const std::string HILLS_BACK = "Textures/World/HillsBack";
    static inline const std::string HILLS_MIDDLE = "Textures/World/HillsMiddle";
    static inline const std::string HILLS_FRONT = "Textures/World/HillsFront";
    /// A band of clouds that tiles sideways (no cloud touches its left or right edge).
    static inline const std::string CLOUDS = "Textures/World/Clouds";
    /// A small opaque swatch of the front meadow's colour, stretched under the hills.
    static inline const std::string GROUND = "Textures/World/Ground";

    /// Pixel sizes of the world tiles (the scene scales them to world units).
    static constexpr int HILLS_TILE_WIDTH = 1280;
    static constexpr int HILLS_TILE_HEIGHT = 360;
    static constexpr int CLOUDS_TILE_WIDTH = 1600;
    static constexpr int CLOUDS_TILE_HEIGHT = 420;
    static constexpr int LOADING_WHEEL_SIDE = 128;

    /// A candy button: its icon, disc colour and disc diameter in reference pixels.
    struct ButtonArt {
        std::string name;
        art::Icon icon;
        engine::Color color;
        float diameter;
    };
    /// Every button of the main scene and the placeholder mini-games.
    static const std::vector<ButtonArt>& Buttons();
    /// BUTTONS + name.
    static std::string ButtonPath(std::string_view name);
    /// The button's entry; null for an unknown name.
    static const ButtonArt* FindButton(std::string_view name);

    /// The sprite folders of the two resolutions (see Marrowind::ChangeAtlasQuality): the candy
    /// buttons, by button name, full size and with half the pixels.
    static inline const std::string ATLAS_2X = "@2x";
    static inline const std::string ATLAS_1X = "@1x";
    /// folder + "/" + name.
    static std::string AtlasPath(const std::string& folder, std::string_view name);

    /// Registers every provider above with engine::Resources (the atlases included).
    static void Register();
    /// Registers the two atlas folders only.
    static void RegisterAtlases();
    /// Every path Register() serves, for a scene's preparation step.
    static std::vector<std::string> AllPaths();
};
