/*
 * Keeps the sorting layers in one list for the process, where position is draw rank. Add only
 * appends, so ids and ranks stay valid once given out.
 */
#include "engine/render/SortingLayer.h"

#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
struct Entry {
    int id;
    std::string name;
};
// The list is built on the first call, so static initialisers elsewhere can already use it.
std::vector<Entry>& Layers() {
    static std::vector<Entry> layers{{SortingLayer::DEFAULT_ID, "Default"}};
    return layers;
}
}  // namespace

int SortingLayer::Add(std::string name) {
    auto& layers = Layers();
    for (auto& e : layers)
        if (e.name == name) return e.id;
    // The size before the append is the new id: the first added layer gets 1.
    int id = static_cast<int>(layers.size());
    layers.push_back({id, std::move(name)});
    return id;
}

int SortingLayer::NameToID(std::string_view name) {
    for (auto& e : Layers())
        if (e.name == name) return e.id;
    Log::Warning("[SortingLayer] Unknown sorting layer '" + std::string(name) + "'");
    return DEFAULT_ID;
}

std::string SortingLayer::IDToName(int id) {
    for (auto& e : Layers())
        if (e.id == id) return e.name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // This recursion ends at once, because the list starts with DEFAULT_ID and nothing here
    // removes it.
    return GetLayerValueFromID(DEFAULT_ID);
}

}  // namespace engine
