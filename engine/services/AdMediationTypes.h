#pragma once
// Records and enumerations of the ad-mediation service (see AdMediationSdk).
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3, MREC = 4 };
// The service's label of a format in impression records ("BANNER", "INTER", ...).
const char* ToString(AdFormat format);

// The nine preset places of a banner or medium rectangle.
enum class AdViewPosition {
    TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8,
};

// The impression record handed to every callback.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;  // USD, of this impression
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdSdkConfiguration {
    std::string countryCode;
};

// Callbacks of one format. Any may be empty.
struct AdCallbacks {
    std::function<void(const std::string& adUnit, const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnit, const AdErrorInfo&)> onLoadFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& adUnit, const AdErrorInfo&, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> onClicked;
    std::function<void(const std::string& adUnit, const AdInfo&)> onHidden;
    std::function<void(const std::string& adUnit, const AdInfo&)> onRewardReceived;
    std::function<void(const std::string& adUnit, const AdInfo&)> onRevenuePaid;
};

// What a banner or medium rectangle looks like now, for the desktop overlay. The rectangle is
// in screen pixels from the top left.
struct AdViewState {
    AdFormat format = AdFormat::Banner;
    std::string adUnit;
    bool loaded = false;
    bool visible = false;
    Rect rect;
    Color background = Color(1, 1, 1, 0);
};

// The full-screen advertisement on screen, if any.
struct FullscreenAdState {
    bool showing = false;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    std::string placement;
    double secondsLeft = 0;
};

}  // namespace engine
