/*
 * Turns layer names into numbers and bit masks through one table of 32 strings. Lookups and
 * renames share that table, so a new name counts from the next lookup, while masks built earlier
 * keep their bits.
 */
#include "engine/render/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::MAX_LAYERS>& Names() {
    static std::array<std::string, LayerMask::MAX_LAYERS> names = [] {
        std::array<std::string, LayerMask::MAX_LAYERS> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Characters";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 at start-up.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < MAX_LAYERS; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= MAX_LAYERS) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[LayerMask] Unknown layer '" + std::string(name) + "'");
            continue;
        }
        // Shifting an unsigned 1 keeps layer 31 well defined. "Default" with "UI" gives 1 | 32 =
        // 33.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= MAX_LAYERS) {
        Log::Warning("[LayerMask] Layer " + std::to_string(layer) + " does not exist");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
