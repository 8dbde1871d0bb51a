/*
 * Serves content by path in two layers: process-wide registries say how to make each asset, and a
 * per-engine ResourcesService keeps what was made. A load asks the cache or registry under a short
 * lock, runs the provider or prepare step with no lock held, then stores or returns the shared
 * result. Calls on a worker thread find their engine's cache through a separate directory, so
 * EnsureService has to run before work is handed out. Text documents bypass the cache and are read
 * from disk on each call.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/AsyncLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#ifndef ZORBLY_SOURCE_DIR
#define ZORBLY_SOURCE_DIR "."
#endif

namespace engine {

namespace {

// --- Process-wide registries -----------------------------------------------------------------

template <class Loader>
struct Provider {
    // An empty `load` makes the provider count as missing for the paths it wins; an empty `list`
    // only leaves it out of LoadAllSprites.
    Loader load;
    Resources::PathLister list;
};

struct ResourceRegistry {
    // Guards the three maps and `root`. It is not recursive, so no provider, lister, builder or
    // prepare function may run while it is held.
    std::mutex mutex;
    // Definitions are shared and const, so a load that has already fetched one can finish with it
    // after the path is replaced or unregistered.
    std::map<std::string, std::shared_ptr<const TemplateDefinition>> templates;
    std::map<std::string, Provider<Resources::TextureLoader>> textureProviders;  // by prefix
    std::map<std::string, Provider<Resources::SpriteLoader>> spriteProviders;    // by prefix
    std::string root;
};

ResourceRegistry& Registry() {
    // A function-local static is built on first use, so registrations made during static
    // initialisation of another source file find it ready.
    static ResourceRegistry registry;
    return registry;
}

std::shared_ptr<const TemplateDefinition> FindTemplate(const std::string& path) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.templates.find(path);
    return it == r.templates.end() ? nullptr : it->second;
}

/// The provider with the longest prefix of `path`, copied out of the registry so it runs unlocked.
template <class Loader>
std::optional<std::pair<std::string, Provider<Loader>>> FindProvider(
    const std::map<std::string, Provider<Loader>>& providers, const std::string& path) {
    // Points into the map, so the caller must hold the registry mutex until this returns. With
    // prefixes "", "Art/" and "Art/Hero/", the path "Art/Hero/a" matches all three and the
    // 9-character one wins. Ties cannot happen: two equally long prefixes of one path are the same
    // key.
    const std::pair<const std::string, Provider<Loader>>* best = nullptr;
    for (auto& entry : providers)
        if (path.starts_with(entry.first) && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    if (!best) return std::nullopt;
    return std::make_pair(best->first, best->second);
}

/// True for paths inside `folder` ("a/b" holds "a/b/c" and "a/b/c/d", not "a/bc"); "" holds all.
bool IsUnder(const std::string& path, std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    // Trailing slashes are already trimmed, so "/" means everything too.
    if (folder.empty()) return true;
    // At least one character must follow the slash: for folder "a/b", the path "a/b/" has size 4,
    // which is not above 3 + 1, so the folder does not contain itself. The size test also comes
    // first so that the index is in range.
    return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/';
}

// --- Per-engine cache ------------------------------------------------------------------------

class ResourcesService;

// Worker threads cannot use Engine::Service (its map is the main thread's), so each cache is also
// listed here by engine.
struct ServiceDirectory {
    // Guards only the map. The pointers in it are not owned; each service adds itself on
    // construction and removes itself on destruction.
    std::mutex mutex;
    std::unordered_map<const Engine*, ResourcesService*> byEngine;
};

ServiceDirectory& Directory() {
    static ServiceDirectory directory;
    return directory;
}

class ResourcesService {
public:
    explicit ResourcesService(Engine& e) : engine(e) {
        auto& d = Directory();
        std::lock_guard lock(d.mutex);
        d.byEngine[&engine] = this;
    }
    ~ResourcesService() {
        // Preparations on workers may still be using the cache.
        if (auto* loader = engine.FindService<AsyncLoader>()) loader->WaitForWorkers();
        // Taken only after the wait above: a worker resolving its cache locks this same mutex in
        // FindService, so waiting with it held could deadlock.
        auto& d = Directory();
        std::lock_guard lock(d.mutex);
        d.byEngine.erase(&engine);
    }

    Engine& engine;
    // Guards the three maps below. It is taken in scopes separate from the registry's mutex, so
    // the two have no lock order to respect; keep it that way.
    std::mutex mutex;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, TemplatePtr> templates;

    /// The cached template for `path`, or a new one when none is cached or it was loaded from an
    /// older registration.
    TemplatePtr TemplateFor(const std::string& path,
                            const std::shared_ptr<const TemplateDefinition>& definition) {
        std::lock_guard lock(mutex);
        // Indexing creates a null slot for a new path, which the next test fills.
        auto& slot = templates[path];
        // Definitions are compared by address, so registering even an identical builder again
        // gives a new Template on the next load. Holders of the old one keep it.
        if (!slot || slot->definition() != definition) slot = std::make_shared<Template>(path, definition);
        return slot;
    }

    // Returns the cached texture or has the provider make one. Failures are not cached, so a later
    // call tries again. `logMissing` silences only the no-provider case, letting LoadSprite report
    // one error of its own.
    TexturePtr FindTexture(const std::string& path, bool logMissing) {
        {
            std::lock_guard lock(mutex);
            if (auto it = textures.find(path); it != textures.end()) return it->second;
        }
        std::optional<std::pair<std::string, Provider<Resources::TextureLoader>>> provider;
        {
            auto& r = Registry();
            std::lock_guard lock(r.mutex);
            provider = FindProvider(r.textureProviders, path);
        }
        // Only the longest matching prefix is considered: if its loader is empty, no shorter
        // prefix is tried.
        if (!provider || !provider->second.load) {
            if (logMissing) Log::Error("[Resources] No texture at path: " + path);
            return nullptr;
        }
        // Rendering may be slow: it runs unlocked, and if another thread got there first, its
        // texture is the one kept.
        TexturePtr texture = provider->second.load(path);
        if (!texture) {
            Log::Error("[Resources] Texture provider '" + provider->first +
                       "' gave nothing for path: " + path);
            return nullptr;
        }
        // Named before it enters the cache, where other threads can pick it up. A name the
        // provider chose is kept.
        if (texture->name().empty()) texture->SetName(path);
        std::lock_guard lock(mutex);
        // emplace leaves an existing entry alone and returns it, so two threads racing on one path
        // both get the texture stored first.
        return textures.emplace(path, std::move(texture)).first->second;
    }

    // A sprite provider takes precedence; without one the whole texture at the path is wrapped.
    SpritePtr LoadSprite(const std::string& path) {
        {
            std::lock_guard lock(mutex);
            if (auto it = sprites.find(path); it != sprites.end()) return it->second;
        }
        std::optional<std::pair<std::string, Provider<Resources::SpriteLoader>>> provider;
        {
            auto& r = Registry();
            std::lock_guard lock(r.mutex);
            provider = FindProvider(r.spriteProviders, path);
        }
        SpritePtr sprite;
        if (provider && provider->second.load) {
            sprite = provider->second.load(path);
            // A provider that claims the path but gives null ends the load; there is no fallback
            // to the plain texture.
            if (!sprite) {
                Log::Error("[Resources] Sprite provider '" + provider->first +
                           "' gave nothing for path: " + path);
                return nullptr;
            }
        } else {
            // FindTexture locks `mutex` itself, so this must run with it released.
            TexturePtr texture = FindTexture(path, false);
            if (!texture) {
                Log::Error("[Resources] No sprite at path: " + path);
                return nullptr;
            }
            sprite = std::make_shared<Sprite>(texture, path);
        }
        std::lock_guard lock(mutex);
        // As with textures, the first sprite stored for the path is returned to every racing
        // caller.
        return sprites.emplace(path, std::move(sprite)).first->second;
    }

    /// Distinct textures the cache reaches, directly or through sprites. Call with `mutex` held.
    std::vector<TexturePtr> ReachableTextures() const {
        std::set<const engine::Texture*> seen;
        std::vector<TexturePtr> out;
        auto add = [&](const TexturePtr& t) {
            // insert reports true only for an address not seen before, so a texture with its own
            // entry and three sprites is listed once.
            if (t && seen.insert(t.get()).second) out.push_back(t);
        };
        for (auto& [path, t] : textures) add(t);
        for (auto& [path, s] : sprites) add(s->texture());
        return out;
    }
};

// The pointer is used after the lock is gone. For workers this relies on the service's destructor
// waiting for them before it removes the entry.
ResourcesService* FindService(const Engine* engine) {
    auto& d = Directory();
    std::lock_guard lock(d.mutex);
    auto it = d.byEngine.find(engine);
    return it == d.byEngine.end() ? nullptr : it->second;
}

// Picks the cache for the calling thread. A worker whose engine has no listed cache would fall
// through to Engine::Service, which belongs to the main thread; EnsureService prevents that.
ResourcesService& Service() {
    if (Engine* worker = AsyncLoader::WorkerEngine())
        if (ResourcesService* s = FindService(worker)) return *s;
    return Engine::Current().Service<ResourcesService>();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only `in.bad()` counts as a failure. An empty file sets the fail bit on `text` instead, and
    // comes back as an empty string rather than nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

void Resources::EnsureService(Engine& engine) {
    // Called for its side effect: asking for the service constructs it, and the constructor lists
    // it in the directory.
    engine.Service<ResourcesService>();
}

// --- Templates -------------------------------------------------------------------------------

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder build,
                                 std::function<void()> prepare) {
    // Refusing here leaves an earlier registration at the same path in place.
    if (!build) {
        Log::Error("[Resources] Template at path " + path + " needs a builder; not registered");
        return;
    }
    auto definition =
        std::make_shared<const TemplateDefinition>(TemplateDefinition{std::move(build), std::move(prepare)});
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.templates[path] = std::move(definition);
}

void Resources::UnregisterTemplate(const std::string& path) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    // Engine caches may still hold the Template, but LoadTemplate looks for the definition first,
    // so the path fails from now on.
    r.templates.erase(path);
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
    auto definition = FindTemplate(path);
    if (!definition) {
        Log::Error("[Resources] No template at path: " + path);
        return nullptr;
    }
    TemplatePtr t = Service().TemplateFor(path, definition);
    // Runs for cached templates too, and after TemplateFor has released the cache mutex, so a
    // prepare function can call LoadTexture without locking it twice.
    t->Prepare();
    return t;
}

std::shared_ptr<ResourceRequest> Resources::LoadTemplateAsync(const std::string& path) {
    ResourcesService& svc = Service();
    AsyncLoader& loader = svc.engine.Service<AsyncLoader>();
    auto request = std::make_shared<ResourceRequest>();
    auto definition = FindTemplate(path);
    if (!definition) {
        std::string message = "[Resources] No template at path: " + path;
        Log::Error(message);
        // The failure goes through the loader, so the caller gets a request to wait on in this
        // case as well.
        loader.Fail(request, message);
        return request;
    }
    TemplatePtr t = svc.TemplateFor(path, definition);
    AsyncLoader::Job job;
    // An already prepared template has no worker step, but its request still completes through the
    // loader.
    if (!t->prepared()) job.prepare = [t] { t->Prepare(); };
    // The request is captured as a raw pointer, so it must be alive when this runs. The shared `t`
    // keeps the template's use count above one meanwhile, which stops UnloadUnusedAssets from
    // dropping it.
    job.activate = [r = request.get(), t] { r->asset = t; };
    job.description = "template '" + path + "'";
    loader.Start(request, std::move(job));
    return request;
}

std::vector<std::shared_ptr<Template>> Resources::LoadAllTemplates(const std::string& folder) {
    // Paths are collected first because LoadTemplate locks the registry itself. One unregistered
    // in between logs an error and is skipped.
    std::vector<std::string> paths;
    {
        auto& r = Registry();
        std::lock_guard lock(r.mutex);
        for (auto& [path, definition] : r.templates)
            if (IsUnder(path, folder)) paths.push_back(path);
    }
    std::vector<std::shared_ptr<Template>> out;
    for (const auto& path : paths)
        if (auto t = LoadTemplate(path)) out.push_back(std::move(t));
    return out;
}

// --- Text ------------------------------------------------------------------------------------

void Resources::SetResourceRoot(std::string path) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.root = std::move(path);
}

std::string Resources::ResourceRoot() {
    {
        auto& r = Registry();
        std::lock_guard lock(r.mutex);
        if (!r.root.empty()) return r.root;
    }
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("ZORBLY_DATA_DIR"); env && *env) return env;
    return ZORBLY_SOURCE_DIR "/data";
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // Shipped documents only: a path that leaves the resource folder is a mistake, not a request.
    const std::filesystem::path relative(path);
    // The root name is tested separately because on Windows "C:x" has one without being absolute.
    bool escapes = relative.is_absolute() || relative.has_root_name();
    // Compares whole path components: "a..b" passes, while "a/../b" is refused even though it
    // would end up inside the folder.
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (path.empty() || escapes) {
        Log::Error("[Resources] Text path must lie inside the resource folder: " + path);
        return std::nullopt;
    }
    const std::filesystem::path root(ResourceRoot());
    // Extensions are appended, not substituted: "levels/one.v2" tries that name, then
    // "levels/one.v2.json", then "levels/one.v2.txt".
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path file = root / (path + extension);
        // The error_code overload does not throw for filesystem errors; a path that cannot be
        // examined is passed over like a missing one.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (auto text = ReadFile(file)) return text;
        Log::Error("[Resources] Could not read text at path: " + path + " (" + file.string() + ")");
        // A file that exists but cannot be read ends the search, so a later extension never hides
        // the problem.
        return std::nullopt;
    }
    Log::Warning("[Resources] No text at path: " + path + " (under " + root.string() + ")");
    return std::nullopt;
}

// --- Textures and sprites --------------------------------------------------------------------

void Resources::RegisterTextureProvider(const std::string& prefix, TextureLoader load, PathLister list) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    // Textures already cached under this prefix stay in use, since FindTexture looks in the cache
    // before it looks for a provider.
    r.textureProviders[prefix] = {std::move(load), std::move(list)};
}

void Resources::UnregisterTextureProvider(const std::string& prefix) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.textureProviders.erase(prefix);
}

void Resources::RegisterSpriteProvider(const std::string& prefix, SpriteLoader load, PathLister list) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    // A path already cached as a wrapped texture keeps that sprite until it is unloaded, even if
    // this provider now covers it.
    r.spriteProviders[prefix] = {std::move(load), std::move(list)};
}

void Resources::UnregisterSpriteProvider(const std::string& prefix) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    r.spriteProviders.erase(prefix);
}

TexturePtr Resources::LoadTexture(const std::string& path) {
    return Service().FindTexture(path, true);
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    return Service().LoadSprite(path);
}

std::vector<SpritePtr> Resources::LoadAllSprites(const std::string& folder) {
    ResourcesService& svc = Service();
    // Listers are copied out so that they run unlocked and may call back into Resources.
    std::vector<PathLister> listers;
    {
        auto& r = Registry();
        std::lock_guard lock(r.mutex);
        for (auto& [prefix, p] : r.spriteProviders)
            if (p.list) listers.push_back(p.list);
        for (auto& [prefix, p] : r.textureProviders)
            if (p.list) listers.push_back(p.list);
    }
    // The set merges paths named by several sources and gives the ordering by path.
    std::set<std::string> paths;
    for (auto& list : listers)
        for (auto& path : list())
            if (IsUnder(path, folder)) paths.insert(path);
    {
        std::lock_guard lock(svc.mutex);
        for (auto& [path, s] : svc.sprites)
            if (IsUnder(path, folder)) paths.insert(path);
        for (auto& [path, t] : svc.textures)
            if (IsUnder(path, folder)) paths.insert(path);
    }
    std::vector<SpritePtr> out;
    for (const auto& path : paths)
        if (auto s = svc.LoadSprite(path)) out.push_back(std::move(s));
    return out;
}

// --- Memory ----------------------------------------------------------------------------------

size_t Resources::UnloadUnusedAssets() {
    ResourcesService& svc = Service();
    // Weak pointers do not raise use_count, so they leave the tests below undisturbed and show
    // afterwards which textures really died. Sizes are noted now because a dead texture cannot be
    // asked.
    std::vector<std::pair<std::weak_ptr<engine::Texture>, size_t>> before;
    {
        std::lock_guard lock(svc.mutex);
        // The list returned here holds a reference to each texture. It is gone when the loop ends,
        // which must be before any use_count is compared.
        for (auto& t : svc.ReachableTextures()) before.emplace_back(t, t->byteSize());
        // A sprite only the cache holds is still in use while its texture is held elsewhere (a
        // renderer that copied the texture out of it): dropping it would leave that texture alive
        // but unknown to the cache, uncounted, and drawn a second time by the next load. So count
        // the references the cache itself makes to each texture (one per cached sprite on it, one
        // for its own texture entry); anything beyond those is an outside holder. Raw pointers
        // only, so the counting adds no references of its own.
        std::unordered_map<const engine::Texture*, long> cacheRefs;
        for (auto& [path, t] : svc.textures)
            if (t) ++cacheRefs[t.get()];
        for (auto& [path, s] : svc.sprites)
            if (s && s->texture()) ++cacheRefs[s->texture().get()];
        // A texture with its own entry and two cached sprites has three cache references; a
        // renderer's copy makes use_count 4, and 4 > 3 means held. The counts need no updating
        // during the erasing: no sprite of a held texture is erased, and for an unheld one
        // use_count only falls.
        auto heldOutside = [&](const TexturePtr& t) { return t && t.use_count() > cacheRefs[t.get()]; };
        // Sprites first: a dropped sprite may leave its texture unused too.
        std::erase_if(svc.sprites, [&](const auto& e) {
            return e.second.use_count() == 1 && !heldOutside(e.second->texture());
        });
        // A count of one means the map is the sole owner. Templates go before textures so that
        // references released with them are gone before textures are tested.
        std::erase_if(svc.templates, [](const auto& e) { return e.second.use_count() == 1; });
        std::erase_if(svc.textures, [](const auto& e) { return e.second.use_count() == 1; });
    }
    size_t freed = 0;
    for (auto& [weak, bytes] : before)
        if (weak.expired()) freed += bytes;
    return freed;
}

size_t Resources::CachedTextureBytes() {
    ResourcesService& svc = Service();
    std::lock_guard lock(svc.mutex);
    size_t bytes = 0;
    // ReachableTextures expects the lock taken above and lists a shared texture once, so its bytes
    // are not added per sprite.
    for (auto& t : svc.ReachableTextures()) bytes += t->byteSize();
    return bytes;
}

}  // namespace engine
