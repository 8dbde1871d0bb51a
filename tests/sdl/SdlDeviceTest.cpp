// The device settings the window applies through SDL: the screen saver held off while the game
// asks to stay awake, and the accelerometer's readings in the engine's units.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Vector3.h"
#include "engine/render/Screen.h"
#include "platform/sdl/SdlAccelerometer.h"
#include "platform/sdl/SdlScreenSleep.h"

namespace {

TEST(SdlDeviceTest, TheScreenSaverIsHeldOffExactlyWhileTheGameNeverSleeps) {
    // SDL's display-less video driver keeps the screen saver state as every driver does.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());

    sdl::SdlScreenSleep sleep;
    struct Step {
        int timeout;
        bool screenSaver;
    };
    const Step steps[] = {{engine::Screen::SYSTEM_SETTING, true}, {engine::Screen::NEVER_SLEEP, false},
                          {engine::Screen::NEVER_SLEEP, false},   {30, true},
                          {engine::Screen::NEVER_SLEEP, false},   {engine::Screen::SYSTEM_SETTING, true}};
    for (const Step& s : steps) {
        sleep.Apply(s.timeout);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, s.screenSaver) << s.timeout;
        EXPECT_EQ(sleep.heldAwake(), !s.screenSaver) << s.timeout;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlDeviceTest, SensorReadingsBecomeGravityUnitsOfTheEngine) {
    struct Case {
        float data[3];
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, SDL_STANDARD_GRAVITY}, {0, 0, -1}},  // face up on a table
        {{0, SDL_STANDARD_GRAVITY, 0}, {0, -1, 0}},  // held upright
        {{2 * SDL_STANDARD_GRAVITY, 0, 0}, {-2, 0, 0}},
    };
    for (const Case& c : cases) {
        engine::Vector3 a = sdl::SdlAccelerometer::ToAcceleration(c.data);
        EXPECT_NEAR(engine::Vector3::Distance(a, c.expected), 0, 1e-5) << c.data[0] << c.data[1] << c.data[2];
    }
}

}  // namespace
