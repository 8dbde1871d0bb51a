/*
 * Writes render queue numbers into the sprite renderer's shared material, once, in Start.
 */
#include "device/SetRenderQueue.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

void SetRenderQueue::Start() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->material || !queues) return;
    renderer->material->renderQueue = queue;
    // Holds one entry, so with queue 1 and queues {5, 7} the material ends at 5.
    const std::vector<engine::MaterialPtr> materials{renderer->material};
    for (size_t i = 0; i < queues->size() && i < materials.size(); ++i)
        materials[i]->renderQueue = (*queues)[i];
}
