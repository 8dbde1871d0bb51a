#pragma once
// TextureFile: writing a texture to a PNG file. The engine has no image encoder of its own: the
// platform installs one (SetPngWriter, per engine) and game code writes through WritePng without
// ever seeing the library behind it.
//
// WritePng never leaves a half-written file and never replaces one: it writes to a temporary
// name beside the target, then moves it to the target only if nothing is there yet.
//
// Threads: SetPngWriter on the main thread. The writer itself must be safe to call from any
// thread, so WritePng may run on a worker with the writer taken on the main thread (Writer()).
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Texture.h"

namespace engine {

class TextureFile {
public:
    /// Encodes `texture` (straight-alpha RGBA, row 0 at the top) as a PNG at `path`; false with
    /// `error` set when it cannot.
    using PngWriter =
        std::function<bool(const Texture& texture, const std::filesystem::path& path, std::string& error)>;

    /// The current engine's encoder (an empty function removes it).
    static void SetPngWriter(PngWriter writer);
    /// The current engine's encoder; empty when none is installed.
    static PngWriter Writer();

    /// Writes with the current engine's encoder (see the header comment); false with `error`
    /// set (what failed, naming the path) when there is no encoder, it fails, or `path` exists.
    static bool WritePng(const Texture& texture, const std::filesystem::path& path,
                         std::string* error = nullptr);
    /// The same with an encoder given (for a worker thread).
    static bool WritePng(const PngWriter& writer, const Texture& texture, const std::filesystem::path& path,
                         std::string* error = nullptr);
};

}  // namespace engine
