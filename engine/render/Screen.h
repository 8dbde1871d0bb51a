#pragma once
// Screen: the size of the drawing surface in pixels, set by the platform (the window, or the
// headless backend's virtual screen). Per engine; before the platform sets it, 1280×800 at 160 dpi.
namespace engine {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 800;
    static constexpr float DEFAULT_DPI = 160.0f;

    static int width();
    static int height();
    /// Dots per inch of the physical screen.
    static float dpi();

    /// Non-positive sizes are refused with a warning.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
