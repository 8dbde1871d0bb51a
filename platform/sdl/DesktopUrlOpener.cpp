#include "platform/sdl/DesktopUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

extern char** environ;

namespace sdl {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

bool DesktopUrlOpener::Open(const std::string& url) {
    std::string program = program_, address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};

    // The opener reads nothing from us: its input is /dev/null, its output stays ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        engine::Log::Warning("[DesktopUrlOpener] Cannot start " + program_ + " for " + url + ": " +
                             std::strerror(error));
        return false;
    }
    // Reaped in the background: the game never waits for the browser.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace sdl
