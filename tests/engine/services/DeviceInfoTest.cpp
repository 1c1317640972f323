#include "engine/services/DeviceInfo.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/AttributionSdk.h"
#include "engine/services/NetworkReachability.h"
#include "tests/engine/services/StandIns.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class DeviceInfoTest : public testsupport::EngineTest {
protected:
    DeviceInfoTest() {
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

TEST_F(DeviceInfoTest, AttributionKeepsAndLogsEveryRecord) {
    AttributionSdk::TrackAdRevenue({"local_mediation", "USD", 0.5, "unit", "local_mediation", "Rewarded"});
    ASSERT_EQ(AttributionSdk::records().size(), 1u);
    EXPECT_EQ(AttributionSdk::records()[0].placementId, "Rewarded");
    EXPECT_TRUE(logs.Contains("placement Rewarded"));
}
