#pragma once
// CloudsArt: the pictures of the clouds game, drawn by the art toolkit and served through
// engine::Resources under "Art/Clouds/": the cloud in three looks that line up exactly (normal,
// the warm glow of a lit cloud, the soft slate of a little storm), the rainbow, the lightning, the
// far puffs of the sky and the sparkles; and the letter pictures as the sprite folder
// "Textures/letters" (one sprite per letter, named by it, in Andika).
//
// Gentle for a two-year-old: the storm cloud is a soft blue-grey with round puffs, and the
// lightning a small, rounded, butter-yellow zigzag with a white rim — no sharp points, no dark.
#include <string>

class CloudsArt {
public:
    static inline const std::string PREFIX = "Art/Clouds/";
    static inline const std::string CLOUD = PREFIX + "Cloud";
    static inline const std::string GLOW = PREFIX + "CloudGlow";
    static inline const std::string DARK = PREFIX + "CloudDark";
    static inline const std::string RAINBOW = PREFIX + "Rainbow";
    static inline const std::string LIGHTNING = PREFIX + "Lightning";
    static inline const std::string FAR_PUFF = PREFIX + "FarPuff";
    static inline const std::string SPARKLE = PREFIX + "Sparkle";
    static inline const std::string STAR = PREFIX + "Star";
    /// The letter pictures' folder; "Textures/letters/b" is the sprite named "b".
    static inline const std::string LETTERS_FOLDER = "Textures/letters";

    /// The cloud pictures: CLOUD_PIXELS wide, CLOUD_PIXELS × CLOUD_ASPECT tall; the glow is
    /// GLOW_MARGIN wider on every side (its halo) around the same shape.
    static constexpr int CLOUD_PIXELS = 320;
    static constexpr float CLOUD_ASPECT = 0.7f;
    static constexpr int GLOW_MARGIN = 24;
    static constexpr int RAINBOW_PIXELS = 360;
    static constexpr int LIGHTNING_PIXELS = 120;
    /// Em size of the letter pictures, pixels.
    static constexpr float LETTER_EM_PIXELS = 150;

    static std::string Letter(const std::string& letter) { return LETTERS_FOLDER + "/" + letter; }

    /// Registers the texture and sprite providers (process-wide; registering again replaces them).
    static void Register();
    /// Draws every picture into the current engine's resource cache; any thread (scene prepare).
    static void Warm();
};
