// Resources by path: templates (sync, async, by folder), textures and sprites from providers,
// the cache and what UnloadUnusedAssets frees, text documents, and the GC hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GC.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Log lines seen while the test runs (the shared recorder of the test support).
using LogCapture = testing_support::LogRecorder;

// Awake copies value, so valueAtAwake tells whether a builder had set value before Awake ran. The
// initial -1 means that Awake has not run yet.
class Counter : public Component {
public:
    int value = 0;
    int valueAtAwake = -1;
    void Awake() override { valueAtAwake = value; }
};

// Registrations in Resources are static and outlive a test. The helpers therefore record each path
// or prefix they register, and TearDown takes them back. A test that registers directly with
// Resources would leak its entry into the next one.
class ResourcesTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed. This matters for the texture providers,
    // whose lambdas capture this and write to renders_.
    void TearDown() override {
        for (auto& p : templates_) Resources::UnregisterTemplate(p);
        for (auto& p : textureProviders_) Resources::UnregisterTextureProvider(p);
        for (auto& p : spriteProviders_) Resources::UnregisterSpriteProvider(p);
        Resources::SetResourceRoot("");
    }

    void RegisterTemplate(const std::string& path, Resources::TemplateBuilder build,
                          std::function<void()> prepare = {}) {
        Resources::RegisterTemplate(path, std::move(build), std::move(prepare));
        templates_.push_back(path);
    }
    /// A template whose root is named after the last part of its path.
    void RegisterNamed(const std::string& path) {
        // "Prefabs/Leaf" gives "Leaf". For a path without a slash, rfind returns npos, npos + 1
        // wraps to 0, and the whole path becomes the name.
        std::string name = path.substr(path.rfind('/') + 1);
        RegisterTemplate(path, [name](Transform* parent) { return GameObject::Create(name, parent); });
    }
    /// Square textures whose side is given per path; counts the renders per path.
    void RegisterSquares(const std::string& prefix, std::map<std::string, int> sides) {
        // Both lambdas below share this table, so it lives as long as either of them does.
        auto table = std::make_shared<std::map<std::string, int>>(std::move(sides));
        Resources::RegisterTextureProvider(
            prefix,
            [this, table](const std::string& path) -> TexturePtr {
                // An unlisted path returns null before the counter is touched, so Renders counts
                // only textures that were really made.
                auto it = table->find(path);
                if (it == table->end()) return nullptr;
                std::lock_guard lock(renderMutex_);
                ++renders_[path];
                return std::make_shared<Texture>(it->second, it->second);
            },
            [table] {
                // The map iterates in sorted order, so the paths are listed sorted whatever order
                // the test gave them in.
                std::vector<std::string> paths;
                for (auto& [p, side] : *table) paths.push_back(p);
                return paths;
            });
        textureProviders_.push_back(prefix);
    }
    void RegisterSprites(const std::string& prefix, Resources::SpriteLoader load) {
        Resources::RegisterSpriteProvider(prefix, std::move(load));
        spriteProviders_.push_back(prefix);
    }
    // Takes the same lock as the provider, so a count can be read whichever thread renders. A path
    // that was never rendered gets a fresh entry and reports 0.
    int Renders(const std::string& path) {
        std::lock_guard lock(renderMutex_);
        return renders_[path];
    }
    void Frame() { engine.Tick(1.0f / 60); }

    // Declared before engine, so the recorder is built first and destroyed last, and is there for
    // the engine's whole lifetime.
    LogCapture log;
    Engine engine;

private:
    std::vector<std::string> templates_, textureProviders_, spriteProviders_;
    std::mutex renderMutex_;
    std::map<std::string, int> renders_;
};

// --- Templates -------------------------------------------------------------------------------

TEST_F(ResourcesTest, UnknownTemplatePathFailsNamingThePath) {
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Resources] No template at path: Prefabs/Missing"));

    // An unknown path still yields a request object, not null. Its error can be read at once,
    // while isDone is checked only after a frame has passed.
    auto request = Resources::LoadTemplateAsync("Prefabs/Lost");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->error(), "[Resources] No template at path: Prefabs/Lost");
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset, nullptr);
}

TEST_F(ResourcesTest, InstantiateTwiceGivesIndependentObjectsAwokenAfterTheBuild) {
    RegisterTemplate("Prefabs/Bubble", [](Transform* parent) {
        GameObject* root = GameObject::Create("Bubble", parent);
        root->AddComponent<Counter>()->value = 7;  // set after AddComponent: Awake must not have run yet
        GameObject::Create("Shine", root->transform());
        return root;
    });
    auto bubble = Resources::LoadTemplate("Prefabs/Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bubble"), bubble);  // cached

    GameObject* a = bubble->Instantiate();
    GameObject* b = bubble->Instantiate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The builder sets 7 after AddComponent, so seeing 7 here means Awake was held back until
    // then. An Awake run inside AddComponent would have recorded 0.
    EXPECT_EQ(a->GetComponent<Counter>()->valueAtAwake, 7);
    EXPECT_NE(a->transform()->Find("Shine"), b->transform()->Find("Shine"));
    a->GetComponent<Counter>()->value = 1;
    EXPECT_EQ(b->GetComponent<Counter>()->value, 7);

    // The Ref is tested after the frame that follows Destroy, to show that removing a leaves b and
    // its own "Shine" child alive.
    Ref<GameObject> bRef = b;
    Object::Destroy(a);
    Frame();
    ASSERT_TRUE(bRef);
    EXPECT_NE(bRef.get()->transform()->Find("Shine"), nullptr);
}

TEST_F(ResourcesTest, InstantiateUnderAParentJoinsItsScene) {
    RegisterNamed("Prefabs/Leaf");
    int other = engine.CreateScene("Other");
    // Objects created between BeginBuild and EndBuild go into the given scene, which puts "Tree"
    // in "Other".
    engine.BeginBuild(other);
    GameObject* tree = GameObject::Create("Tree");
    engine.EndBuild();

    // This runs after EndBuild, so the leaf can get the scene "Other" only from its parent.
    GameObject* leaf = Resources::LoadTemplate("Prefabs/Leaf")->Instantiate(tree->transform());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->transform()->parent(), tree->transform());
    EXPECT_EQ(leaf->sceneHandle(), other);
}

TEST_F(ResourcesTest, AsyncTemplateLoadPreparesOnceOnAWorkerAndHandsOutTheCachedTemplate) {
    // Atomic because the prepare step increments it on another thread. prepareThread is a plain
    // variable and is read only once the request is done.
    std::atomic<int> prepares{0};
    std::thread::id prepareThread;
    RegisterTemplate(
        "Prefabs/Cloud", [](Transform* parent) { return GameObject::Create("Cloud", parent); },
        [&] {
            ++prepares;
            prepareThread = std::this_thread::get_id();
        });
    auto request = Resources::LoadTemplateAsync("Prefabs/Cloud");
    // The first three frames report these steps with no asset yet, and the fourth completes the
    // request. The comparison is exact, so the literals must equal the reported floats.
    const float expected[] = {0.3f, 0.6f, 0.9f};
    for (float p : expected) {
        Frame();
        EXPECT_EQ(request->progress(), p);
        EXPECT_EQ(request->asset, nullptr);
    }
    Frame();
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset, nullptr);
    EXPECT_NE(prepareThread, std::this_thread::get_id());

    // The synchronous load returns the very template the request delivered. Neither this nor
    // Instantiate may run the prepare step again, so the count stays at 1.
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Cloud"), request->asset);
    request->asset->Instantiate();
    EXPECT_EQ(prepares, 1);
}

TEST_F(ResourcesTest, LoadAllTemplatesTakesEverythingUnderTheFolderOnly) {
    // "Prefabs/CharactersOld" begins with the same letters as the requested folder but is a
    // different one, so a plain prefix match without the slash would wrongly take in "d".
    for (const char* path : {"Prefabs/Characters/a", "Prefabs/Characters/b", "Prefabs/Characters/Extra/c",
                             "Prefabs/CharactersOld/d", "Prefabs/Other/e"})
        RegisterNamed(path);
    for (const char* folder : {"Prefabs/Characters", "Prefabs/Characters/"}) {
        SCOPED_TRACE(folder);
        std::vector<std::string> paths;
        for (auto& t : Resources::LoadAllTemplates(folder)) paths.push_back(t->path());
        // The result is sorted by path, not by registration: "Extra/c" was registered after "a"
        // and "b" but comes first, because upper case sorts before lower case.
        EXPECT_EQ(paths, (std::vector<std::string>{"Prefabs/Characters/Extra/c", "Prefabs/Characters/a",
                                                   "Prefabs/Characters/b"}));
    }
}

// --- Textures and sprites --------------------------------------------------------------------

TEST_F(ResourcesTest, TexturesComeFromTheLongestPrefixAndAreCached) {
    // This provider also offers "Art/Big/sun", with side 99. A width of 8 below proves that the
    // longer prefix "Art/Big/" was chosen.
    RegisterSquares("Art/", {{"Art/sun", 1}, {"Art/Big/sun", 99}});
    RegisterSquares("Art/Big/", {{"Art/Big/sun", 8}});

    TexturePtr big = Resources::LoadTexture("Art/Big/sun");
    TexturePtr small = Resources::LoadTexture("Art/sun");
    ASSERT_TRUE(big && small);
    EXPECT_EQ(big->width(), 8);
    EXPECT_EQ(small->width(), 1);
    EXPECT_EQ(big->name(), "Art/Big/sun");
    EXPECT_EQ(Resources::LoadTexture("Art/Big/sun"), big);
    // Both providers count into the same map by path, so 1 shows that the second load came from
    // the cache and also that the "Art/" provider did not render this path.
    EXPECT_EQ(Renders("Art/Big/sun"), 1);

    // Two ways to miss: here no provider covers the path, while "Art/moon" below has a provider
    // that returns null. Both give null and an error with the path.
    EXPECT_EQ(Resources::LoadTexture("Nope/moon"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Resources] No texture at path: Nope/moon"));
    EXPECT_EQ(Resources::LoadTexture("Art/moon"), nullptr);  // the provider has none
    EXPECT_TRUE(log.Has(LogLevel::Error, "Art/moon"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesOnlyUnreferencedTextures) {
    // 4 bytes per pixel: 10² → 400, 20² → 1600, 30² → 3600, 5² → 100.
    RegisterSquares("Mem/",
                    {{"Mem/held", 10}, {"Mem/dropped", 20}, {"Mem/sprite", 30}, {"Mem/spriteDropped", 5}});
    TexturePtr held = Resources::LoadTexture("Mem/held");
    // The returned pointer is dropped at once, so only the cache still refers to this texture. The
    // same goes for the sprite "Mem/spriteDropped" below.
    Resources::LoadTexture("Mem/dropped");
    SpritePtr sprite = Resources::LoadSprite("Mem/sprite");
    Resources::LoadSprite("Mem/spriteDropped");
    // An outside reference that is taken and released must leave no trace: the texture stays in
    // use only because sprite holds it.
    TexturePtr sharedOutside = Resources::LoadTexture("Mem/sprite");
    sharedOutside.reset();
    // "Mem/sprite" was loaded both as a sprite and as a texture, yet its 3600 bytes count once,
    // giving 5700 in all.
    EXPECT_EQ(Resources::CachedTextureBytes(), 400u + 1600u + 3600u + 100u);

    // Frees the two that nobody outside holds, 1600 + 100 = 1700 of the 5700 bytes, and leaves
    // 4000. A second call finds nothing more to free.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1600u + 100u);
    EXPECT_EQ(Resources::CachedTextureBytes(), 400u + 3600u);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);

    // What stayed is the same object; what went is rendered anew.
    EXPECT_EQ(Resources::LoadTexture("Mem/held"), held);
    EXPECT_EQ(Resources::LoadSprite("Mem/sprite"), sprite);
    EXPECT_EQ(Resources::LoadTexture("Mem/sprite"), sprite->texture());
    // Rendered a second time and dropped again, so its 1600 bytes are back in the cache and are
    // part of the final unload of 5600.
    Resources::LoadTexture("Mem/dropped");
    EXPECT_EQ(Renders("Mem/held"), 1);
    EXPECT_EQ(Renders("Mem/sprite"), 1);
    EXPECT_EQ(Renders("Mem/dropped"), 2);

    held.reset();
    sprite.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 400u + 3600u + 1600u);
    EXPECT_EQ(Resources::CachedTextureBytes(), 0u);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsASpriteWhoseTextureIsStillHeldElsewhere) {
    // Renderers often keep only the texture of a sprite (copied out of it); the sprite must stay
    // cached as long as that texture is in use, or the next load draws a second copy.
    RegisterSquares("Wrap/", {{"Wrap/pic", 10}});  // 400 bytes, sprite over the cached texture
    // Shared with the provider's lambda, which stays registered until TearDown, after this test's
    // locals are gone. A reference to a local int would dangle by then.
    auto drawn = std::make_shared<int>(0);
    RegisterSprites("Own/", [drawn](const std::string&) {  // 16² → 1024 bytes, sprite's own texture
        ++*drawn;
        return std::make_shared<Sprite>(std::make_shared<Texture>(16, 16), Rect{0, 0, 16, 16});
    });
    // The temporary SpritePtr dies at the end of the statement, so from here the test holds the
    // texture but not the sprite.
    TexturePtr own = Resources::LoadSprite("Own/part")->texture();
    TexturePtr wrapped = Resources::LoadSprite("Wrap/pic")->texture();
    ASSERT_TRUE(own && wrapped);

    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    EXPECT_EQ(Resources::CachedTextureBytes(), 1024u + 400u);
    // The same texture together with a draw count of 1 shows that the cached sprite survived. A
    // new sprite from this provider would bring a new texture.
    EXPECT_EQ(Resources::LoadSprite("Own/part")->texture(), own);
    EXPECT_EQ(Resources::LoadSprite("Wrap/pic")->texture(), wrapped);
    EXPECT_EQ(*drawn, 1);
    EXPECT_EQ(Renders("Wrap/pic"), 1);

    // Once the outside holders let go, both go with the next unload.
    own.reset();
    wrapped.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1024u + 400u);
    EXPECT_EQ(Resources::CachedTextureBytes(), 0u);
    // The cache is empty now, so the provider has to draw again and the count goes from 1 to 2.
    Resources::LoadSprite("Own/part");
    EXPECT_EQ(*drawn, 2);
}

TEST_F(ResourcesTest, SpritesWrapTheTextureAtTheirPathUnlessASpriteProviderTakesIt) {
    RegisterSquares("Pics/", {{"Pics/cat", 10}});
    RegisterSprites("Atlas/", [](const std::string&) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(16, 16), Rect{2, 4, 6, 8}, Vector2{0, 1},
                                        50.0f);
    });

    SpritePtr cat = Resources::LoadSprite("Pics/cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->texture(), Resources::LoadTexture("Pics/cat"));
    // A sprite made from a plain texture covers all of it, with the pivot in the middle and 100
    // pixels per unit, so 10 pixels measure 0.1 units.
    EXPECT_EQ(cat->rect(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(cat->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(cat->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(cat->size(), (Vector2{0.1f, 0.1f}));

    SpritePtr icon = Resources::LoadSprite("Atlas/icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->rect(), (Rect{2, 4, 6, 8}));
    // The pivot is a fraction of the rect, not of the texture: {0, 1} times 6 x 8 pixels gives {0,
    // 8}. The size is 6 / 50 = 0.12 by 8 / 50 = 0.16 units.
    EXPECT_EQ(icon->pivotPixels(), (Vector2{0, 8}));
    EXPECT_EQ(icon->size(), (Vector2{6 / 50.0f, 8 / 50.0f}));

    // No sprite provider covers "Pics/" and its texture provider does not list "dog", so the
    // fallback fails too and the error speaks of a sprite.
    EXPECT_EQ(Resources::LoadSprite("Pics/dog"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Resources] No sprite at path: Pics/dog"));
}

TEST_F(ResourcesTest, SpriteClipsItsRectToTheTextureAndRefusesNonPositiveScale) {
    auto texture = std::make_shared<Texture>(10, 10, "t");
    // The rect spans x 8 to 12 and y -2 to 4. Cut to the 10 x 10 texture, that leaves x 8 to 10
    // and y 0 to 4, so {8, 0, 2, 4}. The scale of 0 is replaced by the default.
    Sprite outside(texture, Rect{8, -2, 4, 6}, {0.5f, 0.5f}, 0.0f);
    EXPECT_EQ(outside.rect(), (Rect{8, 0, 2, 4}));
    EXPECT_EQ(outside.pixelsPerUnit(), Sprite::DEFAULT_PIXELS_PER_UNIT);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[Sprite] Rect of sprite 't' reaches outside its texture"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[Sprite] Sprite 't' needs pixelsPerUnit > 0"));
}

TEST_F(ResourcesTest, LoadAllSpritesTakesTheListedPathsUnderTheFolder) {
    RegisterSquares("Letters/", {{"Letters/a", 2}, {"Letters/b", 2}, {"Letters/Big/c", 2}});
    RegisterSquares("LettersOld/", {{"LettersOld/z", 2}});
    std::vector<std::string> names;
    for (auto& s : Resources::LoadAllSprites("Letters")) names.push_back(s->name());
    // Sorted by path, so "Big/c" precedes "a". "LettersOld/z" must not appear, since it only
    // shares the first letters of the folder name.
    EXPECT_EQ(names, (std::vector<std::string>{"Letters/Big/c", "Letters/a", "Letters/b"}));
}

// --- Text ------------------------------------------------------------------------------------

class ResourcesTextTest : public ResourcesTest {
protected:
    void SetUp() override {
        Write("Data/config.json", "{\"config\": 1}");
        Write("notes.txt", "notes");
        Write("both.json", "json wins");
        Write("both.txt", "txt loses");
        Write("plain", "no extension");
        Resources::SetResourceRoot(dir.path().string());
    }
    // Creates missing parent folders first, because ofstream does not. The stream is a temporary,
    // so the file is flushed and closed when the statement ends and can be read straight away.
    void Write(const std::string& relative, const std::string& text) {
        auto file = dir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    testing_support::TempDir dir;
};

TEST_F(ResourcesTextTest, TextLoadsWithOrWithoutItsExtension) {
    // A name without an extension is completed: "both" exists as .json and .txt, and the .json
    // file wins. "plain" is found under its exact name.
    const std::pair<const char*, const char*> cases[] = {
        {"Data/config", "{\"config\": 1}"},
        {"Data/config.json", "{\"config\": 1}"},
        {"notes", "notes"},
        {"notes.txt", "notes"},
        {"both", "json wins"},
        {"plain", "no extension"},
    };
    for (auto& [path, text] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), std::optional<std::string>(text));
    }
}

TEST_F(ResourcesTextTest, MissingTextIsNulloptWithAWarningNamingThePath) {
    EXPECT_EQ(Resources::LoadText("Data/absent"), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[Resources] No text at path: Data/absent"));
    EXPECT_EQ(Resources::LoadText("Data"), std::nullopt);  // a folder is not a document
    // The first path is absolute and is refused even though the file exists in the folder. In the
    // second, "Data/.." leads back to the root and the next ".." leaves it.
    for (std::string outside : {(dir.path() / "notes.txt").string(), std::string("Data/../../notes")}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(Resources::LoadText(outside), std::nullopt);
        EXPECT_TRUE(log.Has(LogLevel::Error,
                            "[Resources] Text path must lie inside the resource folder: " + outside));
    }
}

TEST_F(ResourcesTextTest, RootFallsBackToTheEnvironmentThenTheSourceTree) {
    const char* saved = std::getenv("ZORBLY_DATA_DIR");
    // Copied into a string because the pointer from getenv may become invalid once setenv or
    // unsetenv changes the variable.
    std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
    Resources::SetResourceRoot("");

    setenv("ZORBLY_DATA_DIR", dir.path().c_str(), 1);
    EXPECT_EQ(Resources::ResourceRoot(), dir.path().string());
    EXPECT_EQ(Resources::LoadText("notes"), std::optional<std::string>("notes"));
    unsetenv("ZORBLY_DATA_DIR");
    EXPECT_EQ(Resources::ResourceRoot(), std::string(ZORBLY_SOURCE_DIR) + "/data");

    // Puts back the caller's value for later tests. If there was none, the unsetenv above has
    // already left things as they were.
    if (restore) setenv("ZORBLY_DATA_DIR", restore->c_str(), 1);
}

// --- GC --------------------------------------------------------------------------------------

TEST(GCTest, CollectRunsTheHooksInOrderUntilTheyAreRemoved) {
    std::vector<int> ran;
    // The hooks capture the local ran by reference, so both must be removed before the test
    // returns.
    GC::HookId first = GC::AddHook([&] { ran.push_back(1); });
    GC::HookId second = GC::AddHook([&] { ran.push_back(2); });
    GC::Collect();
    GC::RemoveHook(first);
    GC::Collect();
    GC::RemoveHook(second);
    GC::Collect();
    // The first Collect adds 1 and 2, the second adds only 2, and the third finds no hook left.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
}

}  // namespace
