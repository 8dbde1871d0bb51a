#pragma once
// VideoClips: video clips by resource path ("Video/GameTrailer"), as Resources does for
// pictures. A clip is a file: one the game ships under the resource root, or one a registered
// provider makes (and keeps in the cache folder) the first time it is asked for.
//
// Resolve only ever answers files inside the resource root or the clip cache folder, so a clip
// path can never reach elsewhere on the disk. Process-wide registry; Resolve may block while a
// provider makes its file, so call it off the main thread (VideoPlayer does).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class VideoClips {
public:
    /// Makes the clip's file in `cacheDir` and returns its path; nullopt when it cannot.
    using Provider =
        std::function<std::optional<std::filesystem::path>(const std::filesystem::path& cacheDir)>;

    static void Register(const std::string& path, Provider provider);
    static void Unregister(const std::string& path);
    /// Where providers keep what they make; default "<cache>/video" of DataPaths.
    static void SetCacheDir(std::filesystem::path dir);
    static std::filesystem::path CacheDir();

    /// The file of the clip: the provider's (made now if needed), else the file at `path`
    /// under the resource root (as given, then with ".webm"). nullopt, with `error` set, for a
    /// path with "..", an absolute path, no such file or a file outside both folders.
    static std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                        std::string* error = nullptr);
};

}  // namespace engine
