#pragma once
// Screen: the size of the drawing surface in pixels, set by the platform (the window, or the
// headless backend's virtual screen). Per engine; before the platform sets it, 1280×800 at 160 dpi.
//
// The sleep timeout is what the game asks of the device's screen saver: the window's platform
// reads it every frame and holds the screen saver and blanking off while it is NEVER_SLEEP.
namespace engine {

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 800;
    static constexpr float DEFAULT_DPI = 160.0f;
    /// Sleep timeouts: the screen never dims or locks while the game runs / the system decides.
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    static int width();
    static int height();
    /// Dots per inch of the physical screen.
    static float dpi();

    /// Non-positive sizes are refused with a warning.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    /// NEVER_SLEEP, SYSTEM_SETTING (the default), or seconds without input before the screen
    /// sleeps (a platform that cannot time it treats any positive value as SYSTEM_SETTING).
    static int sleepTimeout();
    /// Values below SYSTEM_SETTING are refused with a warning.
    static void SetSleepTimeout(int value);
};

}  // namespace engine
