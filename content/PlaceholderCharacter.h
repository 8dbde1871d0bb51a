#pragma once
// PlaceholderCharacter: PLACEHOLDER letter characters, registered at "Prefabs/Characters/" +
// letter until the characters' own art registers the real templates at the same paths (a later
// registration replaces an earlier one).
//
// A placeholder is the bare letter in Andika Bold, in its own colour, with two eyes and a blob
// shadow — no limbs, no real animation. It carries everything the row needs from a character:
// Body (with the placeholder game-selection display), BodyAnimation with a clip of every
// animation kind named "<letter>@<kind>" (simple squash, hop and tilt motions of its "Body"
// child, lasting the AnimationDurations values), a bubble prop, BodyInteraction and a
// BoxCollider2D over the letter on the "Characters" layer.
//
// The template's root stands at the character's feet. The loader turns every character 180°
// about the vertical axis; the pictures are mirrored back so the letter reads the right way.
#include <cstddef>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PlaceholderCharacter {
public:
    /// Seconds of the placeholder's song clip (the letter songs last 8–12 s).
    static constexpr float SONG_SECONDS = 10;

    /// Registers the 26 templates, their pictures and the placeholder game-selection display.
    static void RegisterAll();
    /// Builds the character of Globals::ALPHABET_ARR[index] under `parent`.
    static engine::GameObject* Build(size_t index, engine::Transform* parent);
    /// The letter's body picture.
    static std::string BodyPicturePath(const std::string& letter);
};
