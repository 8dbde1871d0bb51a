/*
 * Works out whether the machine is on a local network, on mobile data or offline, and feeds that
 * answer to the engine. Query tries nmcli first; only when that gives no usable lines does it look
 * up the default route's interface, IPv4 before IPv6, and classify it. The parsers take plain text
 * and hold no state, so they can be run on sample input. The only state is the cache that Install
 * creates and its provider owns.
 */
#include "platform/net/SystemReachability.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

extern char** environ;

namespace net {

namespace {

using engine::NetworkReachability;
namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string, which callers treat as no route or no
// matching device type.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs nmcli (found on PATH) without a shell; its output, or nullopt when it did not answer
/// within the time limit or failed.
std::optional<std::string> RunNmcli() {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char arg0[] = "nmcli", arg1[] = "-t", arg2[] = "-f", arg3[] = "TYPE,STATE", arg4[] = "device";
    char* argv[] = {arg0, arg1, arg2, arg3, arg4, nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "nmcli", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or read would never see end of file after
    // nmcli exits.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    // One deadline covers the whole loop, so output arriving in small pieces cannot extend the
    // wait: after 300 ms of reading, the next poll gets at most 700 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            timedOut = true;
            break;
        }
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > 64 * 1024) break;
    }
    close(out[0]);
    // Killing comes before waitpid, which would otherwise block on a child that is still running.
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

std::string Ipv6DefaultInterface(std::string_view table) {
    // Fields: destination, prefix length, ..., interface last; the default route is ::/0.
    std::istringstream in{std::string(table)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string dest, plen, src, splen, next, metric, ref, use, flags, iface;
        if (!(fields >> dest >> plen >> src >> splen >> next >> metric >> ref >> use >> flags >> iface))
            continue;
        if (dest == std::string(32, '0') && plen == "00" && iface != "lo") return iface;
    }
    return {};
}

}  // namespace

// Reads every line before deciding, so the order of devices does not matter: "gsm:connected"
// followed by "wifi:connected" gives the local area network.
std::optional<NetworkReachability> SystemReachability::FromNmcli(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    std::string line;
    bool lan = false, mobile = false, any = false;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        any = true;
        const std::string type = line.substr(0, colon), state = line.substr(colon + 1);
        // The match is anchored at the start, so "connected (externally)" counts while
        // "disconnected" does not.
        if (state.rfind("connected", 0) != 0 || state.find("connecting") != std::string::npos) continue;
        if (type == "ethernet" || type == "wifi") lan = true;
        if (type == "gsm" || type == "cdma" || type == "modem" || type == "wwan") mobile = true;
    }
    // Only text without a single colon line sends Query on to the route tables; devices that are
    // all disconnected are a final NotReachable.
    if (!any) return std::nullopt;
    if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (mobile) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

// Returns the first match in table order without comparing metrics. Flags are hexadecimal: "0003"
// has bit 1 set, so that route is up.
std::string SystemReachability::DefaultRouteInterface(std::string_view routeTable) {
    std::istringstream in{std::string(routeTable)};
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) continue;
        // RTF_UP (1) on a route to 0.0.0.0.
        if (destination == "00000000" && (std::stoul(flags, nullptr, 16) & 1) && iface != "lo") return iface;
    }
    return {};
}

// The order of checks matters: Wi-Fi and some wwan devices also report the Ethernet type, so the
// type is consulted last.
NetworkReachability SystemReachability::FromInterface(const std::string& name, const std::string& sysRoot) {
    if (name.empty()) return NetworkReachability::NotReachable;
    const fs::path dir = fs::path(sysRoot) / name;
    std::error_code ec;
    if (fs::exists(dir / "wireless", ec) || fs::exists(dir / "phy80211", ec))
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    const std::string uevent = ReadFile((dir / "uevent").string());
    if (uevent.find("DEVTYPE=wwan") != std::string::npos || name.rfind("wwan", 0) == 0 ||
        name.rfind("ppp", 0) == 0)
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    // ARPHRD_ETHER: a wired (or virtual Ethernet) link.
    const std::string type = ReadFile((dir / "type").string());
    // The file holds a number and a newline: "1\n" has size 2 and matches, while "10\n" has size 3
    // and does not.
    if (type.rfind("1", 0) == 0 && type.size() <= 2) return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::ReachableViaCarrierDataNetwork;
}

NetworkReachability SystemReachability::Query() {
    if (auto nm = RunNmcli())
        if (auto answer = FromNmcli(*nm)) return *answer;
    std::string iface = DefaultRouteInterface(ReadFile("/proc/net/route"));
    if (iface.empty()) iface = Ipv6DefaultInterface(ReadFile("/proc/net/ipv6_route"));
    return FromInterface(iface);
}

void SystemReachability::Install() {
    struct Cache {
        std::mutex mutex;
        std::optional<NetworkReachability> value;
        std::chrono::steady_clock::time_point at;
    };
    // The provider captures this pointer by value, which keeps the cache alive after Install
    // returns.
    auto cache = std::make_shared<Cache>();
    engine::Reachability::SetProvider([cache] {
        // Held during Query too, so threads asking at once wait for one probe instead of each
        // starting nmcli.
        std::lock_guard lock(cache->mutex);
        const auto now = std::chrono::steady_clock::now();
        if (!cache->value || now - cache->at > std::chrono::duration<double>(CACHE_SECONDS)) {
            cache->value = Query();
            cache->at = now;
        }
        return *cache->value;
    });
}

}  // namespace net
