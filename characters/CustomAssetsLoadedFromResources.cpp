#include "characters/CustomAssetsLoadedFromResources.h"

#include "engine/Resources.h"

// Resources::LoadTemplate logs an error naming the path when nothing is registered there.
engine::TemplatePtr CustomAssetsLoadedFromResources::GetSettingsPrefab() const {
    return engine::Resources::LoadTemplate(settingsPrefabPath);
}

engine::TemplatePtr CustomAssetsLoadedFromResources::GetVideoTrailerPrefab() const {
    return engine::Resources::LoadTemplate(videoPrefabPathTallywick);
}

engine::TemplatePtr CustomAssetsLoadedFromResources::GetSignpostPrefab() const {
    return engine::Resources::LoadTemplate(signPostPrefabPath);
}
