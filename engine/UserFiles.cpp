/*
 * Keeps one optional folder path per engine as a service, so each engine starts with none set, and
 * Folder hands out a copy.
 */
#include "engine/UserFiles.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct UserFilesState {
    explicit UserFilesState(Engine&) {}
    std::optional<std::filesystem::path> folder;
};
}  // namespace

void UserFiles::SetFolder(std::filesystem::path folder) {
    Engine::Current().Service<UserFilesState>().folder = std::move(folder);
}

std::optional<std::filesystem::path> UserFiles::Folder() {
    return Engine::Current().Service<UserFilesState>().folder;
}

}  // namespace engine
