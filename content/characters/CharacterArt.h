#pragma once
// The letter characters' pictures as resources: every part of every letter under
// "Art/Characters/<letter>/<part>" ("Art/Characters/a/body", "Art/Characters/a/eye", ...),
// drawn on first load (on whichever thread loads it: a template's preparation draws them on the
// loading worker) and cached per engine like every other sprite, so UnloadUnusedAssets frees the
// pictures of characters that were unloaded.
//
// Scale: a body letter is EM_PIXELS pixels to the em and PIXELS_PER_UNIT pixels make a world
// unit, so one em is EM_UNITS world units. Layout points (em, see art::CreatureLayout) times
// EM_UNITS are positions in the character's rig.
#include <optional>
#include <string>
#include <string_view>

#include "art/Creature.h"
#include "art/CreatureLayout.h"
#include "engine/render/SpriteRef.h"

class CharacterArt {
public:
    static constexpr float EM_PIXELS = 480;
    static constexpr float PIXELS_PER_UNIT = 100;
    /// World units per em: 4.8, so an x-height letter stands about 2.8 units tall.
    static constexpr float EM_UNITS = EM_PIXELS / PIXELS_PER_UNIT;
    static inline const std::string PATH_PREFIX = "Art/Characters/";

    /// "Art/Characters/" + letter + "/" + the part's name.
    static std::string SpritePath(std::string_view letter, art::CreaturePart part);
    /// Installs the sprite provider for PATH_PREFIX (again is harmless).
    static void Register();
    /// The letter's layout, measured once per process and kept (it is a few numbers); nullopt
    /// for text without ink.
    static std::optional<art::CreatureLayout> Layout(std::string_view letter);
    /// The part as a sprite ready for a SpriteRenderer (pivot and pixel density set); an empty
    /// reference, with the provider's error, when the letter has no ink.
    static engine::SpriteRef Sprite(std::string_view letter, art::CreaturePart part);
    /// Loads every part of the letter into the current engine's cache (template preparation).
    static void Prepare(std::string_view letter);
};
