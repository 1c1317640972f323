/*
 * Checks the authored advertisement asset and the JSON parser behind it. One test loads the asset,
 * checks the network values and the Android unit ids, then copies it onto an AdManager with
 * ApplyTo. The other feeds small texts to Parse and looks at the defaults of an empty object and
 * at the message of each rejected text. Parse reports a failure twice, as an empty optional and as
 * text in the error string, and that text must not carry the SDK key.
 */
#include "packages/ads/AdManagerAsset.h"

#include <string>

#include "packages/ads/AdManager.h"
#include "tests/support/EngineTest.h"

using namespace Vantor::Ads;

namespace {
class AdManagerAssetTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(AdManagerAssetTest, AuthoredAssetHoldsAUnitForEveryFormatAndAKey) {
    auto asset = AdManagerAsset::Load();
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(asset->adsNetworkConfig.adsModule, AdsModuleType::Mediation);
    // Stops the test here when the list is empty, because the next line reads its first element.
    ASSERT_FALSE(asset->adsNetworkConfig.extras.empty());
    EXPECT_FALSE(asset->adsNetworkConfig.extras[0].empty());
    for (AdsType t : {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded, AdsType::AppOpen, AdsType::MREC}) {
        SCOPED_TRACE(ToString(t));
        // An assertion rather than an expectation: at() on the next line throws for a format that
        // has no entry.
        ASSERT_TRUE(asset->AndroidUnitId.count(t));
        EXPECT_FALSE(asset->AndroidUnitId.at(t).empty());
    }
    EXPECT_GE(asset->adsConfig.checkReloadAdsInterval, 0);

    // The object is inactive before the component is added, so ApplyTo fills a facade that has not
    // been activated yet.
    engine::GameObject* g = engine::GameObject::Create("AdManger");
    g->SetActive(false);
    AdManager* m = g->AddComponent<AdManager>();
    asset->ApplyTo(*m);
    EXPECT_EQ(m->IosUnitId().at(AdsType::Banner), asset->IOSUnitId.at(AdsType::Banner));
    EXPECT_EQ(m->adsConfig.bannerPosition, asset->adsConfig.bannerPosition);
}

TEST_F(AdManagerAssetTest, DefaultsAndErrorsNameTheMember) {
    std::string error;
    auto empty = AdManagerAsset::Parse("{}", error);
    ASSERT_TRUE(empty.has_value());
    EXPECT_FLOAT_EQ(empty->adsConfig.checkReloadAdsInterval, 7);
    EXPECT_EQ(empty->adsConfig.mrecPosition, MRECPos::TopCenter);
    EXPECT_FLOAT_EQ(empty->adsConfig.bannerBackgroundColor.a, 0);

    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"adsConfig": {"shouldShowInter": 1}})", "adsConfig.shouldShowInter"},
        {R"({"adsConfig": {"bannerBackgroundColor": [1, 1]}})", "adsConfig.bannerBackgroundColor"},
        {R"({"AndroidUnitId": {"Video": "x"}})", "AndroidUnitId.Video"},
        {R"({"IOSUnitId": {"Banner": 3}})", "IOSUnitId.Banner"},
        {R"({"adsNetworkConfig": {"extras": "key"}})", "adsNetworkConfig.extras"},
        {"[1]", "expected an object"},
        {"{", ""},
        // A malformed key: the message points at the place but never quotes the key.
        {R"({"adsNetworkConfig": {"extras": ["secret-sdk-key-123]}})", "line 1, column"},
        {R"({"adsNetworkConfig": {"extras": ["secret-sdk-key-123)", "line 1, column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(AdManagerAsset::Parse(c.text, error).has_value());
        // An empty expected text is found at position 0 of any string. The row for the lone brace
        // therefore passes here whatever the message says, and only the check that the message is
        // not empty holds it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
        // Searches for the key without its digits, so a message that quoted only part of the key
        // would fail as well.
        EXPECT_EQ(error.find("secret-sdk-key"), std::string::npos) << error;
    }
}
