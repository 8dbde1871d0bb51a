#pragma once
// FavoriteItemSpawn: marks one point where the favourites game places an item. The colour only
// outlines the point in scene views and development drawings; in play it does nothing.
#include "engine/Color.h"
#include "engine/Component.h"

class FavoriteItemSpawn : public engine::Component {
public:
    engine::Color gizmoColor = engine::Color::white();
};
