/*
 * Passes the followed object's x and z change since the last update on to this one.
 */
#include "characters/MoveInRelationTo.h"

#include "core/Debug.h"
#include "engine/Transform.h"

void MoveInRelationTo::Start() {
    // Without this starting value the first Update would take the followed object's whole position
    // for movement.
    if (const engine::Transform* followed = to.get())
        oldPosition = followed->position();
    else
        Debug::LogWarningCat("[MoveInRelationTo] ", name(), " has nothing to follow.");
}

void MoveInRelationTo::Update() {
    const engine::Transform* followed = to.get();
    if (!followed) return;
    currPosition = followed->position();
    if (currPosition != oldPosition) {
        const engine::Vector3 delta = currPosition - oldPosition;
        transform()->Translate({delta.x, 0, delta.z});
    }
    oldPosition = currPosition;
}
