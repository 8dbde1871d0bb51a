#include "characters/CustomAssetsLoadedFromResources.h"
engine::TemplatePtr CustomAssetsLoadedFromResources::GetSettingsPrefab() const {
    return {};
}
engine::TemplatePtr CustomAssetsLoadedFromResources::GetVideoTrailerPrefab() const {
    return {};
}
engine::TemplatePtr CustomAssetsLoadedFromResources::GetSignpostPrefab() const {
    return {};
}
