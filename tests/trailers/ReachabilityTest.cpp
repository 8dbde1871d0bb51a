// How the system's network is read: NetworkManager's device lines, else the default route's
// interface and what /sys says it is; the locale's region; the --network words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/net/Locale.h"
#include "engine/net/Reachability.h"
#include "platform/net/SystemReachability.h"
#include "support/TempDir.h"

namespace {

using engine::NetworkReachability;
using net::SystemReachability;
namespace fs = std::filesystem;

// Two kinds of "nothing" are kept apart: empty text gives no answer, while lines without a usable
// connection give a definite NotReachable.
TEST(ReachabilityTest, NetworkManagerDevicesDecide) {
    struct Case {
        const char* lines;
        std::optional<NetworkReachability> expected;
    };
    // A local connection wins over a mobile one when both are up. Only a finished connection
    // counts, so "connecting (...)" is not reachable even though it begins like "connected", and
    // loopback never makes the system reachable.
    const Case cases[] = {
        {"wifi:connected\nloopback:connected (externally)\n",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {"ethernet:connected\ngsm:connected\n", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"gsm:connected\nwifi:disconnected\n", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"wifi:connecting (getting IP configuration)\n", NetworkReachability::NotReachable},
        {"wifi:unavailable\nethernet:disconnected\n", NetworkReachability::NotReachable},
        {"", std::nullopt},
        {"loopback:connected (externally)\n", NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemReachability::FromNmcli(c.lines), c.expected) << c.lines;
}

TEST(ReachabilityTest, TheDefaultRouteAndItsInterface) {
    // The default route is the row whose destination is all zeros. The eth1 row comes first but
    // has a destination of its own, so taking simply the first row would give the wrong interface.
    const std::string table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
        "eth1\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"
        "wlan0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\n";
    EXPECT_EQ(SystemReachability::DefaultRouteInterface(table), "wlan0");
    // A table with a heading and no routes gives an empty name, which FromInterface below turns
    // into NotReachable.
    EXPECT_EQ(SystemReachability::DefaultRouteInterface("Iface\tDestination\n"), "");

    testing_support::TempDir sys;
    // Builds one interface's folder in the way /sys lays it out. A null `extra` or `uevent` leaves
    // that entry out, so each interface has only the marks under test.
    auto make = [&](const std::string& name, const std::string& type, const char* extra, const char* uevent) {
        fs::create_directories(sys.path() / name);
        std::ofstream(sys.path() / name / "type") << type << "\n";
        if (extra) fs::create_directories(sys.path() / name / extra);
        if (uevent) std::ofstream(sys.path() / name / "uevent") << uevent;
    };
    make("wlp2s0", "1", "wireless", nullptr);
    make("enp3s0", "1", nullptr, "INTERFACE=enp3s0\n");
    make("wwan0", "65534", nullptr, "DEVTYPE=wwan\n");
    make("usb0", "1", nullptr, "DEVTYPE=wwan\n");
    make("tun0", "65534", nullptr, nullptr);
    // usb0 and enp3s0 have the same type, and only DEVTYPE=wwan makes usb0 mobile. tun0 has no
    // mark at all and still counts as mobile, the cautious reading for an unknown kind.
    const std::pair<const char*, NetworkReachability> interfaces[] = {
        {"wlp2s0", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"enp3s0", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"wwan0", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"usb0", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"tun0", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"", NetworkReachability::NotReachable},
    };
    for (const auto& [name, expected] : interfaces)
        EXPECT_EQ(SystemReachability::FromInterface(name, sys.path().string()), expected) << name;
}

TEST(ReachabilityTest, RegionsAndWords) {
    // The region is the two letters after the underscore, in lower case, with any "." or "@"
    // ending dropped: "sr_RS.UTF-8@latin" gives "rs". "en_G1" gives nothing because "G1" is not
    // two letters.
    const std::pair<const char*, const char*> regions[] = {
        {"en_GB.UTF-8", "gb"}, {"cy_gb", "gb"}, {"de_AT@euro", "at"}, {"C", ""},
        {"POSIX", ""},         {"en", ""},      {"en_G1", ""},        {"sr_RS.UTF-8@latin", "rs"},
    };
    for (const auto& [locale, region] : regions)
        EXPECT_EQ(engine::Locale::RegionOf(locale), region) << locale;
    EXPECT_EQ(engine::Reachability::Parse("lan"), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(engine::Reachability::Parse("mobile"), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(engine::Reachability::Parse("none"), NetworkReachability::NotReachable);
    // The accepted words name kinds of network, not devices, so "wifi" is turned down and gives no
    // value.
    EXPECT_FALSE(engine::Reachability::Parse("wifi"));
}

}  // namespace
