#pragma once
// UserFiles: the folder where the running game keeps the user's own files — the stored
// preferences and the pictures a child made. The application sets it at start-up (the data
// folder of DataPaths); a test sets a temporary one. Per engine; main thread.
#include <filesystem>
#include <optional>

namespace engine {

class UserFiles {
public:
    static void SetFolder(std::filesystem::path folder);
    /// nullopt until set: nothing is to be written then.
    static std::optional<std::filesystem::path> Folder();
};

}  // namespace engine
