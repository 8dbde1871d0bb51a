#pragma once
// GameTrailerClip: the game trailer's video, drawn and scored by the game's own code and encoded
// through the video writer the first time it is asked for, then kept in the clip cache
// (VideoClips). Nothing of it is shipped: the cache file's name carries VERSION, so a changed
// drawing makes a new file. Making it takes a few seconds; the player asks on its worker.
#include <filesystem>
#include <optional>
#include <string>

class GameTrailerClip {
public:
    static inline const std::string PATH = "Video/GameTrailer";
    static constexpr int WIDTH = 480, HEIGHT = 270, FPS = 24;
    static constexpr double SECONDS = 8;
    /// Bump when the pictures or the tune change.
    static constexpr int VERSION = 1;

    static void Register();
    /// The cached file in `cacheDir`, made now when it is missing.
    static std::optional<std::filesystem::path> Make(const std::filesystem::path& cacheDir);
    /// Encodes the clip to `file`.
    static bool Write(const std::filesystem::path& file, std::string* error);
};
