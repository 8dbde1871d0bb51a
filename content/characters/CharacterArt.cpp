/*
 * Turns a resource path into a drawn sprite for one part of a letter character. Register hooks
 * LoadPart to the path prefix, so Sprite and Prepare go through Resources and get its caching
 * instead of drawing directly. LoadPart splits the path, takes the letter's layout from a
 * process-wide cache and draws the part with it. The cache is guarded by a mutex because parts may
 * be loaded on several threads.
 */
#include "content/characters/CharacterArt.h"

#include <map>
#include <mutex>

#include "content/characters/CharacterPalette.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace {

struct LayoutCache {
    std::mutex mutex;
    // A nullopt is stored like a layout, so a letter without ink is measured and refused from the
    // cache too. The transparent comparator lets a string_view be looked up without building a
    // string.
    std::map<std::string, std::optional<art::CreatureLayout>, std::less<>> layouts;
};

LayoutCache& Layouts() {
    static LayoutCache cache;
    return cache;
}

engine::SpritePtr LoadPart(const std::string& path) {
    // path: PATH_PREFIX + letter + "/" + part
    std::string_view rest = std::string_view(path).substr(CharacterArt::PATH_PREFIX.size());
    // Splits at the last slash: "Art/Characters/a/body" leaves "a/body", giving letter "a" and
    // part "body".
    size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) {
        engine::Log::Error("[CharacterArt] \"" + path + "\" names no character part");
        return nullptr;
    }
    std::string_view letter = rest.substr(0, slash);
    auto part = art::CreaturePartFromName(rest.substr(slash + 1));
    if (!part) {
        engine::Log::Error("[CharacterArt] \"" + path + "\" names no character part");
        return nullptr;
    }
    auto layout = CharacterArt::Layout(letter);
    if (!layout) {
        engine::Log::Error("[CharacterArt] \"" + std::string(letter) + "\" has no glyph to draw " + path);
        return nullptr;
    }
    art::CreatureStyle style{.letter = std::string(letter),
                             .color = CharacterPalette::ColorOf(letter),
                             .em = CharacterArt::EM_PIXELS};
    art::CreatureTexture drawn = art::DrawCreaturePart(style, *layout, *part);
    if (!drawn.texture) return nullptr;
    drawn.texture->SetName(path);
    engine::Rect whole{0, 0, static_cast<float>(drawn.texture->width()),
                       static_cast<float>(drawn.texture->height())};
    return std::make_shared<engine::Sprite>(drawn.texture, whole, drawn.pivot, CharacterArt::PIXELS_PER_UNIT,
                                            path);
}

}  // namespace

std::string CharacterArt::SpritePath(std::string_view letter, art::CreaturePart part) {
    return PATH_PREFIX + std::string(letter) + "/" + std::string(art::CreaturePartName(part));
}

void CharacterArt::Register() {
    engine::Resources::RegisterSpriteProvider(PATH_PREFIX, LoadPart);
}

std::optional<art::CreatureLayout> CharacterArt::Layout(std::string_view letter) {
    LayoutCache& cache = Layouts();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.layouts.find(letter); it != cache.layouts.end()) return it->second;
    }
    // Measured outside the lock: two threads may both measure a letter once, with equal results.
    auto layout = art::ComputeCreatureLayout(letter);
    std::lock_guard lock(cache.mutex);
    // If another thread stored the letter meanwhile, emplace keeps that entry and returns it. The
    // result is copied out while the lock is still held.
    return cache.layouts.emplace(std::string(letter), layout).first->second;
}

engine::SpriteRef CharacterArt::Sprite(std::string_view letter, art::CreaturePart part) {
    engine::SpritePtr sprite = engine::Resources::LoadSprite(SpritePath(letter, part));
    if (!sprite) return {};
    return {.texture = sprite->texture(),
            .rect = {},
            .pivot = sprite->pivot(),
            .pixelsPerUnit = sprite->pixelsPerUnit()};
}

void CharacterArt::Prepare(std::string_view letter) {
    // Stops here for a letter without a layout; otherwise LoadPart would log the same error once
    // per part.
    if (!Layout(letter)) return;  // the build reports it
    for (art::CreaturePart part : art::AllCreatureParts())
        engine::Resources::LoadSprite(SpritePath(letter, part));
}
