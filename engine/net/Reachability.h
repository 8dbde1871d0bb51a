#pragma once
// Reachability: how the device reaches the network now, as the system reports it.
//
//   if (engine::Reachability::Current() == engine::NetworkReachability::ReachableViaLocalAreaNetwork)
//
// Local area network means Ethernet or Wi-Fi; carrier data means mobile broadband (or any other
// link that is not known to be a local one). The platform installs the system's answer with
// SetProvider; an override (the game's --network option, tests) wins over it. Process-wide,
// main thread only. Without a provider and an override the answer is NotReachable.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Reachability {
public:
    using Provider = std::function<NetworkReachability()>;

    static NetworkReachability Current();
    /// Any network at all.
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    static bool IsLocalAreaNetwork() {
        return Current() == NetworkReachability::ReachableViaLocalAreaNetwork;
    }

    static void SetProvider(Provider provider);
    static void SetOverride(std::optional<NetworkReachability> value);

    /// "lan", "mobile", "none" (the --network values); nullopt for anything else.
    static std::optional<NetworkReachability> Parse(std::string_view word);
    static const char* ToString(NetworkReachability value);
};

}  // namespace engine
