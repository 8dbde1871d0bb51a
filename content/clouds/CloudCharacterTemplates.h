#pragma once
// The clouds game's characters as templates: "Prefabs/CloudGameCharacters/a" … "/z".
//
// Each is the letter's figure from the same creature art as the row (CharacterTemplates::
// BuildFigure), named "character_" + letter so that its clip player holds "character_b@idle",
// "@wave", "@cloud_wrong", "@jump_offscreen" and "@jump_off_cloud" (with the others). On a cloud:
//   - it faces the viewer unturned: its rig's half turn (which undoes the row's turn) is taken
//     out, so the letter reads the right way round where the cloud puts it with no turn;
//   - its figure is FIGURE_SCALE of the row's, so that at the cloud's 1.3 it stands at about 0.6
//     of the row's size on the game's camera (8 units tall at 1280 × 800);
//   - it has no ground shadow (it stands in a cloud, and falls away from it);
//   - every object is on the clouds game's layer, which only the game's camera draws.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CloudCharacterTemplates {
public:
    static inline const std::string FOLDER = "Prefabs/CloudGameCharacters/";
    static constexpr float FIGURE_SCALE = 0.45f;

    static std::string PathOf(const std::string& letter) { return FOLDER + letter; }
    /// Registers the 26 templates on `layer`.
    static void RegisterAll(int layer);
    /// The character of `letter` under `parent`; null (with an error naming the template) for a
    /// letter without a glyph.
    static engine::GameObject* Build(const std::string& letter, int layer, engine::Transform* parent);
};
