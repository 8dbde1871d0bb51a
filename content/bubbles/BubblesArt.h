#pragma once
// BubblesArt: the pictures of the bubbles game, drawn by the art toolkit and served through
// engine::Resources under "Art/Bubbles/": the soap bubble, the reward star, the 26 bubble
// letters (Andika), and the soft dot and sparkle the particles are made of.
#include <string>

class BubblesArt {
public:
    static inline const std::string PREFIX = "Art/Bubbles/";
    static inline const std::string BUBBLE = PREFIX + "Bubble";
    static inline const std::string STAR = PREFIX + "Star";
    static inline const std::string PARTICLE = PREFIX + "Particle";
    static inline const std::string SPARKLE = PREFIX + "Sparkle";
    /// Texture pixels of the bubble and the star pictures (they are square).
    static constexpr int BUBBLE_PIXELS = 192;
    static constexpr int STAR_PIXELS = 160;
    /// Em size of the bubble letters, pixels.
    static constexpr float LETTER_EM_PIXELS = 150;

    /// "Art/Bubbles/Letter/b".
    static std::string Letter(const std::string& letter) { return PREFIX + "Letter/" + letter; }

    /// Registers the texture provider (process-wide; registering again replaces it).
    static void Register();
    /// Draws every picture into the current engine's resource cache; any thread (scene prepare).
    static void Warm();
};
