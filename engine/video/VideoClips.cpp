/*
 * Turns a clip path into a canonical file, taken from a registered provider or else from the
 * resource root. Resolve rejects unsuitable paths, copies the provider out of the registry, lists
 * candidate files with the folder each must lie in, and answers the first that exists and passes
 * that check. The registry and cache folder are shared by the process under one mutex, while a
 * second one serialises the providers.
 */
#include "engine/video/VideoClips.h"

#include <map>
#include <mutex>
#include <system_error>

#include "engine/DataPaths.h"
#include "engine/Resources.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct Registry {
    std::mutex mutex;
    std::map<std::string, VideoClips::Provider> providers;
    fs::path cacheDir;
    std::mutex makeMutex;  // one provider makes its file at a time
};
Registry& Shared() {
    static Registry registry;
    return registry;
}

/// True when `file` (canonical) lies inside `folder`.
bool Inside(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(folder, ec);
    if (ec || root.empty()) return false;
    // Under root /a/video, /a/video/x.webm becomes "x.webm" and passes, while /a/b.webm becomes
    // "../b.webm" and is refused.
    auto rel = file.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}
}  // namespace

void VideoClips::Register(const std::string& path, Provider provider) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    r.providers[path] = std::move(provider);
}

void VideoClips::Unregister(const std::string& path) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    r.providers.erase(path);
}

void VideoClips::SetCacheDir(fs::path dir) {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    r.cacheDir = std::move(dir);
}

fs::path VideoClips::CacheDir() {
    Registry& r = Shared();
    std::lock_guard lock(r.mutex);
    // The default is worked out on first use and then kept, unless SetCacheDir came earlier.
    if (r.cacheDir.empty()) r.cacheDir = DataPaths::ResolveCacheDir(std::nullopt) / "video";
    return r.cacheDir;
}

std::optional<fs::path> VideoClips::Resolve(const std::string& path, std::string* error) {
    const fs::path asGiven(path);
    if (path.empty() || asGiven.is_absolute()) {
        Fail(error, "not a clip path: '" + path + "'");
        return std::nullopt;
    }
    // Compares whole path components, so a name such as "a..b" is accepted.
    for (const auto& part : asGiven)
        if (part == "..") {
            Fail(error, "a clip path may not leave the game's folders: '" + path + "'");
            return std::nullopt;
        }

    // A copy, so the registry lock is released before the slow work and Unregister cannot destroy
    // a provider while it runs.
    Provider provider;
    {
        Registry& r = Shared();
        std::lock_guard lock(r.mutex);
        if (auto it = r.providers.find(path); it != r.providers.end()) provider = it->second;
    }
    std::vector<std::pair<fs::path, fs::path>> candidates;  // file, the folder it must be in
    const fs::path cache = CacheDir();
    if (provider) {
        std::error_code ec;
        fs::create_directories(cache, ec);
        // The provider runs on each Resolve, so reusing a file it made earlier is up to the
        // provider. It must not resolve another provided clip from inside, since this mutex is not
        // recursive.
        std::lock_guard make(Shared().makeMutex);
        std::optional<fs::path> made = provider(cache);
        if (!made) {
            Fail(error, "the clip '" + path + "' could not be made");
            return std::nullopt;
        }
        candidates.emplace_back(*made, cache);
    } else {
        const fs::path root = Resources::ResourceRoot();
        candidates.emplace_back(root / asGiven, root);
        candidates.emplace_back(root / (path + ".webm"), root);
    }
    for (const auto& [file, folder] : candidates) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        // Following symbolic links before the folder check catches a link that sits inside the
        // folder but points elsewhere.
        fs::path canonical = fs::canonical(file, ec);
        if (ec || !Inside(canonical, folder)) {
            Fail(error, "the clip '" + path + "' is outside the game's folders");
            return std::nullopt;
        }
        return canonical;
    }
    Fail(error, "no clip at '" + path + "'");
    return std::nullopt;
}

}  // namespace engine
