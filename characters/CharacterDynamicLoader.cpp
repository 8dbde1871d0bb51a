#include "characters/CharacterDynamicLoader.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
int CharacterDynamicLoader::NumCharactersLoaded() const {
    return {};
}
void CharacterDynamicLoader::Init(const std::vector<Body*>& /*bodies*/) {}
void CharacterDynamicLoader::LoadAllCharacters(Enums::Direction /*direction*/) {}
void CharacterDynamicLoader::UnloadAllCharacters(const std::string& /*letter*/) {}
bool CharacterDynamicLoader::IsLoaded(int /*index*/) const {
    return {};
}
void CharacterDynamicLoader::StopLoading() {}
engine::Routine CharacterDynamicLoader::LoadingPass(std::vector<int> /*indices*/) {
    co_return;
}
engine::Routine CharacterDynamicLoader::LoadCharacter(int /*index*/) {
    co_return;
}
void CharacterDynamicLoader::ShowLoadingWheel(bool /*value*/) {}
