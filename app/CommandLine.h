#pragma once
// The game's command line. Parse() never exits: it returns the options or one clear error.
#include <optional>
#include <string>
#include <vector>

struct ScreenSize {
    int width = 1280;
    int height = 800;

    /// Pixels per side, and in all: the frame and its off-screen copies must fit in memory
    /// (7680x4320 is the largest common display).
    static constexpr int MIN_SIDE = 64;
    static constexpr int MAX_SIDE = 8192;
    static constexpr long long MAX_PIXELS = 7680LL * 4320;
};

struct CommandLine {
    /// Virtual seconds: the latest screenshot time (and the longest wait a script may ask).
    static constexpr double MAX_AFTER_SECONDS = 24 * 60 * 60;

    std::optional<std::string> dataDir;
    std::optional<unsigned long long> seed;
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::string> trace;
    ScreenSize screen;  // headless screen / off-screen render size
    std::optional<ScreenSize> window;
    bool fullscreen = false;
    std::string renderer = "auto";  // auto | software | accelerated
    bool mute = false;
    /// Show the frame-rate readout.
    bool fps = false;
    std::optional<std::string> screenshot;
    double screenshotAfter = 2.0;
    std::optional<std::string> renderCueName;
    std::optional<std::string> renderCueFile;
    /// Write one picture resource as a PNG (--render-picture PATH FILE.png).
    std::optional<std::string> renderPicturePath;
    std::optional<std::string> renderPictureFile;
    /// With --script: the run's pictures and sound as a WebM video.
    std::optional<std::string> record;
    /// The trailer content server's base address (http or https).
    std::optional<std::string> contentServer;
    /// lan | mobile | none; unset: the system's answer in a window, none in headless runs.
    std::optional<std::string> network;
    bool help = false;
    bool version = false;

    /// Parses argv[1..]; on a bad option returns nullopt and sets `error`.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
