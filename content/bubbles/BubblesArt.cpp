/*
 * Maps resource paths to drawing calls of the art toolkit. Register hands engine::Resources both
 * the drawing function and the path list; Warm walks the same list and loads each path through
 * engine::Resources, so it relies on Register having run.
 */
#include "content/bubbles/BubblesArt.h"

#include <vector>

#include "art/Letters.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "core/Globals.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

/// Letters in a calm purple: the same for every bubble, so colour never tells right from wrong.
engine::TexturePtr DrawLetter(const std::string& letter) {
    art::LetterStyle style;
    style.text = letter;
    style.size = BubblesArt::LETTER_EM_PIXELS;
    style.fill = art::Palette::BUTTON_PURPLE;
    return art::LetterTexture(style);
}

engine::TexturePtr Draw(const std::string& path) {
    if (path == BubblesArt::BUBBLE) return art::BubbleTexture(BubblesArt::BUBBLE_PIXELS);
    if (path == BubblesArt::STAR)
        return art::StarTexture(BubblesArt::STAR_PIXELS, {.variant = art::StarVariant::Glow});
    if (path == BubblesArt::PARTICLE) return art::ParticleTexture(32);
    if (path == BubblesArt::SPARKLE) return art::SparkleTexture(64);
    const std::string letterPrefix = BubblesArt::PREFIX + "Letter/";
    // Searching back from position 0 can match only at the start, which makes this a prefix test.
    // "Art/Bubbles/Letter/b" leaves "b".
    if (path.rfind(letterPrefix, 0) == 0) {
        const std::string letter = path.substr(letterPrefix.size());
        // Only names in the alphabet array are drawn; others fall through to the warning and a
        // null texture.
        for (const std::string& known : Globals::ALPHABET_ARR)
            if (known == letter) return DrawLetter(letter);
    }
    engine::Log::Warning("[BubblesArt] No picture at '" + path + "'");
    return nullptr;
}

// Keep in step with Draw: a picture left out here is still drawn on request, but Warm does not
// load it ahead.
std::vector<std::string> AllPaths() {
    std::vector<std::string> paths = {BubblesArt::BUBBLE, BubblesArt::STAR, BubblesArt::PARTICLE,
                                      BubblesArt::SPARKLE};
    for (const std::string& letter : Globals::ALPHABET_ARR) paths.push_back(BubblesArt::Letter(letter));
    return paths;
}

}  // namespace

void BubblesArt::Register() {
    engine::Resources::RegisterTextureProvider(PREFIX, Draw, AllPaths);
}

void BubblesArt::Warm() {
    for (const std::string& path : AllPaths()) engine::Resources::LoadTexture(path);
}
