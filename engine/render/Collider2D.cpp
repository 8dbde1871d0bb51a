/*
 * Registers under the base type, so shapes of different kinds share one list while enabled.
 */
#include "engine/render/Collider2D.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Collider2D::OnEnable() {
    ComponentRegistry<Collider2D>::Of().Add(this);
}
void Collider2D::OnDisable() {
    ComponentRegistry<Collider2D>::Of().Remove(this);
}

}  // namespace engine
