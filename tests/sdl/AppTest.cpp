// The game's backend choice, run as the real program: a screenshot needs no display, and the
// window without one says so once and exits with code 2.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

/// Tests run in the build folder, next to the game.
const char* GAME = "./zorbly";

// An exit code of -1 means that no normal exit status was obtained.
struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Blocks until the command ends, so the log is complete when it is read. Both strings reach the
// shell unquoted, so each may hold several options, but a path with spaces would be split.
Outcome RunGame(const std::string& environment, const std::string& arguments,
                const testing_support::TempDir& dir) {
    std::string log = (dir.path() / "output.txt").string();
    std::string command = "env " + environment +
                          " LSAN_OPTIONS=suppressions=" ZORBLY_SOURCE_DIR "/tests/lsan.supp " + GAME +
                          " --data-dir " + dir.path().string() + " " + arguments + " >" + log + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    // system() returns a wait status rather than the exit code, and WEXITSTATUS has meaning only
    // after a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(AppTest, ScreenshotRendersOffScreenWithoutADisplay) {
    testing_support::TempDir dir;
    std::string shot = (dir.path() / "shot.png").string();
    Outcome o = RunGame("-u DISPLAY -u WAYLAND_DISPLAY",
                        "--screenshot " + shot + " --after 0.5 --screen 320x200", dir);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 320);
    EXPECT_EQ(loaded->h, 200);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, which the indices below depend
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width × 4.
        return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    };
    const uint8_t* sky = pixel(4, 100);
    const uint8_t* grass = pixel(160, 196);
    EXPECT_GT(sky[2], sky[0]) << "blue sky on the left";
    EXPECT_GT(grass[1], grass[2]) << "green hills at the bottom";
    // The pixel pointers lead into this surface, so it is freed only after the last check.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(AppTest, WindowWithoutADisplaySaysSoOnceAndExitsWithTwo) {
    testing_support::TempDir dir;
    Outcome o = RunGame("-u DISPLAY -u WAYLAND_DISPLAY", "", dir);
    EXPECT_EQ(o.exitCode, 2) << o.output;
    const std::string message =
        "zorbly: no display found. Run it in a desktop session, or under a virtual display: xvfb-run make "
        "play";
    EXPECT_NE(o.output.find(message), std::string::npos) << o.output;
    // First and last occurrence coincide when there is just one. They would also agree if there
    // were none, which the check above rules out.
    EXPECT_EQ(o.output.find("zorbly:"), o.output.rfind("zorbly:")) << "one message only:\n" << o.output;
}

}  // namespace
