#pragma once
// CustomAssetsLoadedFromResources: loads three templates on demand by resource path. Every call
// loads again (no caching of its own); a path that holds no template gives null.
#include <string>

#include "engine/Component.h"
#include "engine/Template.h"

class CustomAssetsLoadedFromResources : public engine::Component {
public:
    // --- Scene values --------------------------------------------------------------------------
    std::string signPostPrefabPath;
    std::string settingsPrefabPath;
    std::string videoPrefabPathTallywick;

    /// The parents-area template.
    engine::TemplatePtr GetSettingsPrefab() const;
    /// The video trailer template.
    engine::TemplatePtr GetVideoTrailerPrefab() const;
    /// The song-mode signpost template.
    engine::TemplatePtr GetSignpostPrefab() const;
};
