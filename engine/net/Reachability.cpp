/*
 * Answers how the network is reached from one process-wide state behind a mutex: the override if
 * one is set, otherwise whatever the provider says at that moment. Nothing is cached, so each
 * query without an override runs the provider again. Parse and ToString convert between the enum
 * and its option words.
 */
#include "engine/net/Reachability.h"

#include <mutex>

namespace engine {

namespace {
struct State {
    std::mutex mutex;
    Reachability::Provider provider;
    std::optional<NetworkReachability> override;
};
State& Shared() {
    static State state;
    return state;
}
}  // namespace

NetworkReachability Reachability::Current() {
    // The provider is copied under the lock and called after its release, so a provider that calls
    // back into this class cannot deadlock on the non-recursive mutex.
    Provider provider;
    {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        if (s.override) return *s.override;
        provider = s.provider;
    }
    return provider ? provider() : NetworkReachability::NotReachable;
}

void Reachability::SetProvider(Provider provider) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.provider = std::move(provider);
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.override = value;
}

std::optional<NetworkReachability> Reachability::Parse(std::string_view word) {
    if (word == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (word == "mobile") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (word == "none") return NetworkReachability::NotReachable;
    return std::nullopt;
}

const char* Reachability::ToString(NetworkReachability value) {
    switch (value) {
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "lan";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "mobile";
        case NetworkReachability::NotReachable:
            break;
    }
    return "none";
}

}  // namespace engine
