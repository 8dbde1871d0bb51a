#pragma once
// FavoritePrefabs: the item templates of one letter for the favourites game, as the scene sets
// them. A template's root object is named "<prefix>-<type>" ("fav-ball"); the item takes its
// type from that name (DragItem::TypeFromName).
#include <string>
#include <vector>

#include "engine/Template.h"

struct FavoritePrefabs {
    /// The letter the entry belongs to, as in Globals::ALPHABET_ARR ("b").
    std::string name;
    /// Templates of the letter's favourite things.
    std::vector<engine::TemplatePtr> correctPrefabs;
    /// Templates of things that are not.
    std::vector<engine::TemplatePtr> wrongPrefabs;
};
