#pragma once
// LayerMask: the named object layers (0..31) and masks built from them. The names are a project
// setting shared by every engine of the process; content names its layers once at start-up.
//
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
// 8 "Characters".
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int MAX_LAYERS = 32;
    static constexpr int EVERYTHING = -1;
    static constexpr int NOTHING = 0;
    /// Every layer but "Ignore Raycast": what raycasts hit when no mask is given.
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);

    /// The layer with that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names log a warning and add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
    /// Names (or, with an empty name, unnames) a layer. Out-of-range layers are refused.
    static void SetLayerName(int layer, std::string name);

    /// True when `layer` is one of the mask's layers.
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < MAX_LAYERS && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace engine
