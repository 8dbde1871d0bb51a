#pragma once
// SortingLayer: the named sorting layers of world sprites, bottom to top. A project setting
// shared by every engine of the process. "Default" (id 0) always exists; layers added later
// draw above the ones added before.
#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
public:
    static constexpr int DEFAULT_ID = 0;

    /// Appends a layer on top and returns its id; an existing name returns its id unchanged.
    static int Add(std::string name);
    /// The id of a named layer; unknown names log a warning and give DEFAULT_ID.
    static int NameToID(std::string_view name);
    /// "" for an unknown id.
    static std::string IDToName(int id);
    /// Draw rank of the layer: 0 for the bottom one; an unknown id ranks like "Default".
    static int GetLayerValueFromID(int id);
};

}  // namespace engine
