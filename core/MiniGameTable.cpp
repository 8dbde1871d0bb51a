/*
 * Holds the list of mini-games as one static vector that is built on first use and then changed
 * only in place. Lookups and the derived lists read it through Rows, while Supply fills in a row's
 * transition and button look. Lists made before a Supply call do not pick up its values, because
 * they are copies.
 */
#include "core/MiniGameTable.h"

namespace {

/// Scene names carry a six-character prefix ("Game1_") before the game's label.
constexpr size_t SCENE_LABEL_OFFSET = 6;

using Anim = Enums::CharacterAnimations;
using Id = Enums::GameIDs;

std::vector<MiniGameTable::Row> MakeRows() {
    // The order here is the order of every derived list. The empty braces leave both optionals
    // without a value until Supply is called.
    return {
        {.id = Id::Bubbles,
         .sceneName = "Game1_Bubbles",
         .characterAnimation = Anim::Blow_Bubbles,
         .transition = {},
         .look = {}},
        {.id = Id::Paint,
         .sceneName = "Game2_Paint",
         .characterAnimation = Anim::Frame_Catch,
         .transition = {},
         .look = {}},
        {.id = Id::Favorites,
         .sceneName = "Game3_Favorites",
         .characterAnimation = Anim::Heart_Rise,
         .transition = {},
         .look = {}},
        {.id = Id::Clouds,
         .sceneName = "Game4_Clouds",
         .characterAnimation = Anim::Jump_Offscreen,
         .transition = {},
         .look = {}},
    };
}

}  // namespace

std::string MiniGameTable::Row::Label() const {
    // "Game2_Paint" gives "Paint"; a name of six characters or fewer gives an empty label.
    return sceneName.size() > SCENE_LABEL_OFFSET ? sceneName.substr(SCENE_LABEL_OFFSET) : std::string();
}

std::vector<MiniGameTable::Row>& MiniGameTable::MutableRows() {
    // Built on first use, so Globals::LevelNames can be made from it during static initialisation.
    static std::vector<Row> rows = MakeRows();
    return rows;
}

const std::vector<MiniGameTable::Row>& MiniGameTable::Rows() {
    return MutableRows();
}

const MiniGameTable::Row* MiniGameTable::Find(int gameId) {
    for (const Row& row : Rows())
        if (row.Number() == gameId) return &row;
    return nullptr;
}

void MiniGameTable::Supply(Enums::GameIDs id, GameTransitionData transition, MiniGameButtonLook look) {
    for (Row& row : MutableRows()) {
        // An id without a row ends the loop with nothing changed and nothing reported.
        if (row.id != id) continue;
        if (transition.name.empty()) transition.name = row.Label();
        row.transition = std::move(transition);
        row.look = std::move(look);
        return;
    }
}

std::vector<GameTransitionData> MiniGameTable::TransitionDatas() {
    std::vector<GameTransitionData> datas;
    for (const Row& row : Rows()) {
        // Works on a copy, so the default name filled in below does not reach the table and the
        // row still counts as not supplied.
        GameTransitionData data = row.transition.value_or(GameTransitionData{});
        if (data.name.empty()) data.name = row.Label();
        datas.push_back(std::move(data));
    }
    return datas;
}

std::vector<std::string> MiniGameTable::SceneNames() {
    std::vector<std::string> names;
    for (const Row& row : Rows()) names.push_back(row.sceneName);
    return names;
}
