// The real window on an X server of the test's own (Xvfb, no window manager): a full-screen
// window is as large as the picture laid out for it, and the game's own request to leave ends
// the window's loop. Skipped where Xvfb or xwininfo is missing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"

namespace {

constexpr int DISPLAY_WIDTH = 1600, DISPLAY_HEIGHT = 1000;

bool HasProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

/// An X server of its own, started with no window manager; gone with the object.
class PrivateXServer {
public:
    PrivateXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet) _exit(127);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen =
                std::to_string(DISPLAY_WIDTH) + "x" + std::to_string(DISPLAY_HEIGHT) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   screen.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

/// SDL's video on the private server for the test's length.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasProgram("Xvfb") || !HasProgram("xwininfo")) GTEST_SKIP() << "needs Xvfb and xwininfo";
        server_ = std::make_unique<PrivateXServer>();
        if (server_->display().empty()) GTEST_SKIP() << "Xvfb did not start";
        const char* display = std::getenv("DISPLAY");
        savedDisplay_ = display ? std::make_unique<std::string>(display) : nullptr;
        setenv("DISPLAY", server_->display().c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override {
        if (!server_) return;
        if (savedDisplay_)
            setenv("DISPLAY", savedDisplay_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    /// "W H" of the X window named `title`, as the X server has it.
    std::string XGeometry(const std::string& title) const {
        const std::string command = "DISPLAY=" + server_->display() + " xwininfo -name '" + title +
                                    "' 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            std::array<char, 128> buffer{};
            while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
            pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        return out;
    }

    std::unique_ptr<PrivateXServer> server_;
    std::unique_ptr<std::string> savedDisplay_;
};

/// Asks to leave on its third frame; a stand-in for the window's close button after 120 frames.
class QuitOnThirdFrame : public engine::Component {
public:
    int frames = 0;
    int askedAt = -1;
    void Update() override {
        if (++frames == 3) {
            askedAt = frames;
            engine::Application::Quit();
        }
        if (frames == 120) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

TEST_F(RealWindowTest, FullScreenWindowWithoutAWindowManagerIsAsLargeAsItsPicture) {
    sdl::SdlPlatformOptions options;
    options.window.title = "ZorblyFullScreenTest";
    options.window.fullscreen = true;
    options.window.renderer = sdl::RendererChoice::Request::Software;
    std::string error;
    auto platform = sdl::SdlPlatform::Create(options, &error);
    ASSERT_TRUE(platform) << error;
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    const sdl::WindowSizes sizes = platform->window().Sizes();
    EXPECT_EQ(std::to_string(sizes.drawableWidth) + " " + std::to_string(sizes.drawableHeight),
              XGeometry(options.window.title))
        << "the picture is laid out for a window of another size";
    EXPECT_EQ(sizes.drawableWidth, DISPLAY_WIDTH);
    EXPECT_EQ(sizes.drawableHeight, DISPLAY_HEIGHT);
}

TEST_F(RealWindowTest, GamesRequestToLeaveEndsTheWindowsLoopAfterThatFrame) {
    engine::Engine engine;
    auto* quitter = engine::GameObject::Create("Quitter")->AddComponent<QuitOnThirdFrame>();
    sdl::SdlPlatformOptions options;
    options.window.title = "ZorblyQuitTest";
    options.window.width = 320;
    options.window.height = 200;
    options.window.renderer = sdl::RendererChoice::Request::Software;
    std::string error;
    auto platform = sdl::SdlPlatform::Create(options, &error);
    ASSERT_TRUE(platform) << error;
    platform->Run(engine);
    ASSERT_EQ(quitter->askedAt, 3);
    EXPECT_EQ(quitter->frames, 3) << "frames ran on after the request";
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
