#pragma once
// SystemReachability: the system's answer for engine::Reachability on Linux.
//
//   1. NetworkManager, where it runs: its connected devices (`nmcli -t -f TYPE,STATE device`,
//      run without a shell, one second at most). A connected ethernet or wifi device is a local
//      area network; otherwise a connected gsm, cdma, modem or wwan device is mobile data.
//   2. Elsewhere, the interface of the default route (/proc/net/route, /proc/net/ipv6_route):
//      a wireless one (it has /sys/class/net/IF/wireless or phy80211) or a plain Ethernet one is
//      a local area network; a wwan, ppp or any other kind is mobile data; none is no network.
// Answers are kept for CACHE_SECONDS, so asking every frame costs nothing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Reachability.h"

namespace net {

class SystemReachability {
public:
    static constexpr double CACHE_SECONDS = 5;

    /// Installs the provider into engine::Reachability.
    static void Install();
    /// Asks the system now.
    static engine::NetworkReachability Query();

    /// NetworkManager's device lines ("wifi:connected"); nullopt when they say nothing usable.
    static std::optional<engine::NetworkReachability> FromNmcli(std::string_view lines);
    /// The interface of the default route in /proc/net/route-style text; empty when none.
    static std::string DefaultRouteInterface(std::string_view routeTable);
    /// The kind of an interface, from its /sys/class/net folder (`sysRoot` for tests).
    static engine::NetworkReachability FromInterface(const std::string& name,
                                                     const std::string& sysRoot = "/sys/class/net");
};

}  // namespace net
