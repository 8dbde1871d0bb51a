#pragma once
// Resources: shipped content by path — templates (registered builders), textures and sprites
// (from registered providers, e.g. the procedural art), and text documents (from the data folder).
//
// Registries (templates, providers, the resource root) are process-wide: they describe what the
// game ships and are filled once at start-up. The caches belong to the current engine, so each
// engine (and each test) starts empty.
//
// Threads: everything may be called on the main thread; LoadTexture, LoadSprite, LoadTemplate
// and LoadText may also be called from prepare functions running on an AsyncLoader worker (scene
// and template preparation), which is how a scene pre-renders its pictures off the main thread.
//
// Failures log an error naming the path and return null / nullopt (LoadTemplateAsync: a request
// that fails and completes in the next Scenes stage).
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ResourceRequest.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Resources {
public:
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;
    using TextureLoader = std::function<TexturePtr(const std::string& path)>;
    using SpriteLoader = std::function<SpritePtr(const std::string& path)>;
    /// Every path a provider can give, for the LoadAll calls.
    using PathLister = std::function<std::vector<std::string>()>;

    // --- Templates ---------------------------------------------------------------------------
    /// Registers or replaces the template at `path` ("Prefabs/Characters/a"). A later load gets
    /// the new builder; templates already loaded keep the one they were loaded with.
    static void RegisterTemplate(const std::string& path, TemplateBuilder build,
                                 std::function<void()> prepare = {});
    static void UnregisterTemplate(const std::string& path);
    /// The template, prepared and cached; null when nothing is registered at `path`.
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
    /// Prepares on a worker thread with the frame steps of scene loads (AsyncLoader.h); `asset`
    /// is set when done. Never null.
    static std::shared_ptr<ResourceRequest> LoadTemplateAsync(const std::string& path);
    /// Every template under "folder/" (nested folders included), ordered by path.
    static std::vector<std::shared_ptr<Template>> LoadAllTemplates(const std::string& folder);

    // --- Text documents ----------------------------------------------------------------------
    /// Folder of the shipped resources. Empty (the default) means: the environment variable
    /// ZORBLY_DATA_DIR when set, else the source tree's "data" folder.
    static void SetResourceRoot(std::string path);
    static std::string ResourceRoot();
    /// The file at `path` under the resource root, tried as given, then with ".json", then ".txt".
    /// nullopt (and a warning naming the path) when there is none; an absolute path or one with
    /// ".." is refused with an error.
    static std::optional<std::string> LoadText(const std::string& path);

    // --- Textures and sprites ----------------------------------------------------------------
    /// Paths starting with `prefix` are loaded by `load` (the longest matching prefix wins; ""
    /// matches every path). `list`, when given, names the paths the provider has.
    static void RegisterTextureProvider(const std::string& prefix, TextureLoader load, PathLister list = {});
    static void UnregisterTextureProvider(const std::string& prefix);
    /// Sprites with their own rect, pivot or scale (atlases). A path no sprite provider takes is
    /// served as the whole texture at that path, pivot centred, 100 pixels per unit.
    static void RegisterSpriteProvider(const std::string& prefix, SpriteLoader load, PathLister list = {});
    static void UnregisterSpriteProvider(const std::string& prefix);
    /// Cached by path: loading the same path again gives the same texture.
    static TexturePtr LoadTexture(const std::string& path);
    static SpritePtr LoadSprite(const std::string& path);
    /// Every sprite under "folder/" that the providers list or the cache holds, ordered by path.
    static std::vector<SpritePtr> LoadAllSprites(const std::string& folder);

    // --- Memory ------------------------------------------------------------------------------
    /// Drops every cached texture, sprite and template that nothing outside the cache holds (a
    /// sprite counts as held while its texture is).
    /// Returns the texture bytes actually released (a texture still held elsewhere frees nothing).
    static size_t UnloadUnusedAssets();
    /// Bytes of the distinct textures the cache holds (directly or through cached sprites).
    static size_t CachedTextureBytes();

    /// Creates the engine's cache now (main thread), so worker threads can reach it later.
    static void EnsureService(Engine& engine);
};

}  // namespace engine
