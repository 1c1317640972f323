/*
 * Checks how the country code, screen size and network reachability are worked out, and that an
 * attribution record is kept and logged. Most inputs are static settings or the LANG variable,
 * shared by the whole process, so the fixture saves LANG and holds a StandIns that resets the
 * services before and after each test. The table tests set their input, then ask the service
 * again, so a value cached from an earlier row would show up as a mismatch.
 */
#include "engine/services/DeviceInfo.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AttributionSdk.h"
#include "engine/services/NetworkReachability.h"
#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class DeviceInfoTest : public testsupport::EngineTest {
protected:
    DeviceInfoTest() {
        // Copied into a string at once, because a later setenv may overwrite the buffer that
        // getenv points to. It stays nullopt when LANG was unset, which differs from being set to
        // an empty text.
        if (const char* l = std::getenv("LANG")) savedLang = l;
    }
    ~DeviceInfoTest() override {
        if (savedLang)
            setenv("LANG", savedLang->c_str(), 1);
        else
            unsetenv("LANG");
    }
    std::optional<std::string> savedLang;
    testsupport::StandIns standIns;
};
}  // namespace

TEST_F(DeviceInfoTest, CountryCodeFromTheSettingElseFromLang) {
    struct Case {
        const char* lang;
        const char* setting;
        const char* expected;
    };
    // A non-empty setting wins and is upper-cased: "vn" over "de_DE" gives "VN". Otherwise the two
    // letters after the underscore count, so "de_DE.UTF-8" gives "DE", while "en_" and "en_U1"
    // give nothing.
    const Case cases[] = {
        {"de_DE.UTF-8", "", "DE"}, {"pt_br", "", "BR"}, {"C", "", ""},      {"en_", "", ""},
        {"en_U1", "", ""},         {nullptr, "", ""},   {"de_DE", "vn", "VN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(unset)");
        if (c.lang)
            setenv("LANG", c.lang, 1);
        else
            unsetenv("LANG");
        DeviceInfo::SetCountryCode(c.setting);
        EXPECT_EQ(DeviceInfo::countryCode(), c.expected);
    }
}

TEST_F(DeviceInfoTest, ScreenSizeStaysPositiveAndReachabilityFollowsTheSwitch) {
    DeviceInfo::SetScreenSize(0, -5);
    EXPECT_EQ(DeviceInfo::screenWidth(), 1);
    EXPECT_EQ(DeviceInfo::screenHeight(), 1);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    NetworkReachability::SetForcedOffline(true);
    EXPECT_EQ(NetworkReachability::internetReachability(), NetworkReachabilityState::NotReachable);
    EXPECT_FALSE(NetworkReachability::IsReachable());
}

TEST_F(DeviceInfoTest, ReachableOnlyWithANonLoopbackInterfaceUpRunningWithAnAddress) {
    using I = NetworkInterface;
    struct Case {
        const char* what;
        std::vector<I> interfaces;
        bool reachable;
    };
    // The flags after the name are, in order: up, running, loopback, has an address. This entry
    // meets all the conditions but is loopback, so it must never make a list usable.
    const I lo{"lo", true, true, true, true};
    const Case cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {lo}, false},
        {"wired up with an address", {lo, {"eth0", true, true, false, true}}, true},
        {"wired down", {lo, {"eth0", false, false, false, true}}, false},
        {"up but not running (no cable)", {lo, {"eth0", true, false, false, true}}, false},
        {"running without an address", {lo, {"wlan0", true, true, false, false}}, false},
        {"second interface usable", {lo, {"eth0", false, false, false, false}, {"wlan0", true, true, false, true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NetworkReachability::AnyUsable(c.interfaces), c.reachable);
        std::vector<I> list = c.interfaces;
        // The lambda holds its own copy of the list, so the installed source does not depend on
        // this row's locals.
        NetworkReachability::SetInterfaceSource([list] { return list; });
        EXPECT_EQ(NetworkReachability::IsReachable(), c.reachable);
    }
    // Forced offline wins over a usable interface.
    NetworkReachability::SetInterfaceSource([] { return std::vector<I>{{"eth0", true, true, false, true}}; });
    NetworkReachability::SetForcedOffline(true);
    EXPECT_FALSE(NetworkReachability::IsReachable());
    NetworkReachability::SetForcedOffline(false);
    EXPECT_TRUE(NetworkReachability::IsReachable());
    // The machine's own list always holds loopback, which never counts.
    NetworkReachability::SetInterfaceSource({});
    for (const I& i : NetworkReachability::SystemInterfaces()) {
        if (i.loopback) {
            EXPECT_FALSE(NetworkReachability::AnyUsable({i}));
        }
    }
    // The quick answer from the routing socket is the interface list's.
    EXPECT_EQ(NetworkReachability::SystemReachable(), NetworkReachability::AnyUsable(NetworkReachability::SystemInterfaces()));
    EXPECT_EQ(NetworkReachability::IsReachable(), NetworkReachability::SystemReachable());
}

TEST_F(DeviceInfoTest, AttributionKeepsAndLogsEveryRecord) {
    AttributionSdk::TrackAdRevenue({"local_mediation", "USD", 0.5, "unit", "local_mediation", "Rewarded"});
    // Must stop the test on a mismatch, since the next check indexes the first record.
    ASSERT_EQ(AttributionSdk::records().size(), 1u);
    EXPECT_EQ(AttributionSdk::records()[0].placementId, "Rewarded");
    EXPECT_TRUE(logs.Contains("placement Rewarded"));
}
