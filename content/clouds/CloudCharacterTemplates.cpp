/*
 * Adapts the shared letter figure to the clouds game and registers a builder for each letter of
 * the alphabet. Build takes the figure from CharacterTemplates, then straightens and shrinks its
 * rig, switches off its shadow and moves the whole tree to the given layer.
 */
#include "content/clouds/CloudCharacterTemplates.h"

#include "content/characters/CharacterArt.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "core/Globals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "minigames/clouds/Cloud.h"

namespace {
void SetLayerOfTree(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayerOfTree(child->gameObject(), layer);
}
}  // namespace

engine::GameObject* CloudCharacterTemplates::Build(const std::string& letter, int layer,
                                                   engine::Transform* parent) {
    engine::GameObject* root = CharacterTemplates::BuildFigure(letter, Cloud::CHARACTER + letter, parent);
    if (!root) {
        engine::Log::Error("[CloudCharacterTemplates] " + PathOf(letter) + " builds nothing");
        return nullptr;
    }
    if (engine::Transform* rig = root->transform()->Find(CharacterRig::RIG)) {
        // Turn and scale are set on the rig, leaving the root's own transform to the cloud: 0.45
        // here times the cloud's 1.3 gives 0.585 of the row's size.
        rig->SetLocalRotation(engine::Quaternion::identity());
        rig->SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE});
    }
    if (engine::Transform* shadow = root->transform()->Find(CharacterRig::SHADOW))
        shadow->gameObject()->SetActive(false);
    // Runs last and over the whole tree, to replace the layer that FigureBuilder gave each object.
    SetLayerOfTree(root, layer);
    return root;
}

void CloudCharacterTemplates::RegisterAll(int layer) {
    for (const std::string& letter : Globals::ALPHABET_ARR)
        engine::Resources::RegisterTemplate(
            PathOf(letter),
            [letter, layer](engine::Transform* parent) { return Build(letter, layer, parent); },
            [letter] { CharacterArt::Prepare(letter); });
}
