#pragma once
// Stand-in for the ad-mediation service. Loads answer after a delay with a fill rate; a
// full-screen show lasts a while and then closes (a rewarded one grants its reward unless
// scripted as skipped); every impression pays a revenue record. All callbacks run on the main
// thread on a later frame, counted in unscaled time so they also arrive while the game is paused.
// Banners and medium rectangles are only state here: the desktop build draws them.
#include <string>
#include <vector>

#include "engine/services/AdMediationTypes.h"

namespace engine {

class AdMediationSdk {
public:
    static constexpr const char* kPlatformName = "local_mediation";
    static constexpr const char* kNetworkName = "local";

    enum class ShowOutcome { Completed, Skipped, DisplayFailed };

    struct Settings {
        int startFrames = 1;             // frames until the "started" callback
        double loadLatencySeconds = 1.0;
        double fillRate = 1.0;           // chance that a load fills, 0..1
        double showSeconds = 5.0;        // how long a full-screen advertisement stays up
        double revenuePerImpression = 0.002;
        unsigned randomSeed = 1;         // of the fill draws' own generator; applied by Reset
    };
    static Settings& settings();
    // The next loads of a format: filled or not, after `latencySeconds` (below 0: the setting).
    static void ScriptLoad(AdFormat format, bool fill, double latencySeconds = -1);
    // The next full-screen shows of a format.
    static void ScriptShow(AdFormat format, ShowOutcome outcome);

    // Start-up.
    static void SetSdkKey(std::string key);
    static bool hasSdkKey();
    static int SubscribeInitialized(std::function<void(const AdSdkConfiguration&)> fn);
    static void InitializeSdk();
    static bool IsInitialized();
    static AdSdkConfiguration configuration();
    static void ShowMediationDebugger();
    static bool mediationDebuggerShown();
    static float screenDensity();

    // Callbacks of a format; the token unsubscribes.
    static int Subscribe(AdFormat format, AdCallbacks callbacks);
    static void Unsubscribe(int token);

    // App-open, interstitial and rewarded.
    static void LoadAd(AdFormat format, const std::string& adUnit);
    static bool IsAdReady(AdFormat format, const std::string& adUnit);
    static void ShowAd(AdFormat format, const std::string& adUnit, const std::string& placement = {});

    // Banner.
    static void CreateBanner(const std::string& adUnit, AdViewPosition position);
    static void SetBannerExtraParameter(const std::string& adUnit, const std::string& name, const std::string& value);
    static void SetBannerBackgroundColor(const std::string& adUnit, const Color& color);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void UpdateBannerPosition(const std::string& adUnit, AdViewPosition position);
    static std::string BannerExtraParameter(const std::string& adUnit, const std::string& name);

    // Medium rectangle; x and y in density-independent units from the top left.
    static void CreateMRec(const std::string& adUnit, AdViewPosition position);
    static void CreateMRec(const std::string& adUnit, float x, float y);
    static void ShowMRec(const std::string& adUnit);
    static void HideMRec(const std::string& adUnit);
    static void UpdateMRecPosition(const std::string& adUnit, AdViewPosition position);
    static void UpdateMRecPosition(const std::string& adUnit, float x, float y);

    // A tap on what is showing of that format (the desktop overlay, tests).
    static void Click(AdFormat format);

    // State for the desktop overlay and tests.
    static FullscreenAdState fullscreen();
    static std::vector<AdViewState> adViews();
    static int loadRequests(AdFormat format);

    // Settings, scripts, callbacks and state back to the start; pending answers are dropped.
    static void Reset();
};

}  // namespace engine
