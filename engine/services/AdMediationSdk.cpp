/*
 * Plays an advertisement service locally: loads and shows are decided by scripted steps, settings
 * and a seeded random draw, and the answers arrive later as callbacks on the main thread. One
 * State object holds the settings, scripts, subscribers, full-screen units and views. A
 * full-screen unit goes through LoadAd, ready and ShowAd, and each show uses up the load; banners
 * and medium rectangles are created once, load by themselves and are then shown, hidden or moved.
 * Delayed work remembers the generation it was posted in, so Reset silently drops whatever is
 * still pending.
 */
#include "engine/services/AdMediationSdk.h"

#include <deque>
#include <map>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/NetworkReachability.h"

namespace engine {
namespace {
// Sizes the arrays indexed by Index(format), so it has to grow along with AdFormat.
constexpr int kFormats = 5;
constexpr float kBannerWidthDp = 320, kBannerHeightDp = 50;
constexpr float kMRecWidthDp = 300, kMRecHeightDp = 250;

struct LoadStep {
    bool fill = true;
    // Negative means the latency from the settings; zero is a real value and answers on the next
    // frame.
    double latency = -1;
};
// The flags are independent: a unit that is ready can be loading again, and a failed load leaves
// ready as it was.
struct FullscreenUnit {
    bool loading = false;
    bool ready = false;
};
// Keeps the placement inputs beside the computed rectangle, so PlaceView can work it out again
// after a move or a changed extra parameter.
struct View {
    AdViewState state;
    bool custom = false;     // placed by coordinates, not by a preset
    AdViewPosition position = AdViewPosition::TopLeft;
    float x = 0, y = 0;      // density-independent units, when custom
    std::map<std::string, std::string> extras;
};
struct Subscriber {
    int token = 0;
    AdFormat format = AdFormat::Banner;
    AdCallbacks callbacks;
};

struct State {
    AdMediationSdk::Settings settings;
    std::deque<LoadStep> loadScript[kFormats];
    std::deque<AdMediationSdk::ShowOutcome> showScript[kFormats];
    std::mt19937 random{1};
    std::string sdkKey;
    bool initializing = false, initialized = false, debugger = false;
    std::vector<std::pair<int, std::function<void(const AdSdkConfiguration&)>>> initSubscribers;
    std::vector<Subscriber> subscribers;
    // Shared by both subscriber lists, so a token names one subscription across the two.
    int nextToken = 1;
    std::map<std::string, FullscreenUnit> units[kFormats];
    std::map<std::string, View> views;  // banners and medium rectangles, by format and unit
    FullscreenAdState showing;
    // In unscaled time, because the application is held while the advertisement is up.
    double showEnd = 0;
    int loads[kFormats] = {};
    int creatives = 0;
    int generation = 0;
};
State& S() {
    static State s;
    return s;
}
int Index(AdFormat f) { return static_cast<int>(f); }
// The format is part of the key, so a banner and a medium rectangle may share a unit name.
std::string ViewKey(AdFormat f, const std::string& unit) { return std::to_string(Index(f)) + ":" + unit; }

// Calls the callbacks of `format` that are subscribed when the call happens.
template <class Fn>
void Deliver(AdFormat format, Fn fn) {
    // The tokens are collected first, so subscribers added by a callback are not called this time,
    // and those removed before their turn are no longer found below.
    std::vector<int> tokens;
    for (const auto& s : S().subscribers)
        if (s.format == format) tokens.push_back(s.token);
    for (int t : tokens) {
        for (auto& s : S().subscribers) {
            if (s.token != t) continue;
            AdCallbacks copy = s.callbacks;  // a callback may unsubscribe itself
            fn(copy);
            // Must leave the loop at once, since the callback may have changed the vector being
            // walked.
            break;
        }
    }
}

// Runs `fn` after `seconds` of unscaled time unless the stand-in was reset meanwhile.
void Later(double seconds, std::function<void()> fn) {
    const int gen = S().generation;
    auto guarded = [gen, fn = std::move(fn)] {
        if (gen == S().generation) fn();
    };
    // Even with no delay the callback waits a frame, so callers do not get an answer from inside
    // their own request.
    if (seconds <= 0)
        MainThread::PostAfterFrames(1, std::move(guarded));
    else
        MainThread::PostAfterSeconds(seconds, std::move(guarded));
}

// Each call takes a new creative number and fills in the revenue of an impression; callers
// reporting anything other than a paid impression set it to 0.
AdInfo MakeInfo(AdFormat format, const std::string& unit, const std::string& placement) {
    AdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = ToString(format);
    info.networkName = AdMediationSdk::kNetworkName;
    info.networkPlacement = unit;
    info.placement = placement;
    info.creativeIdentifier = "local-creative-" + std::to_string(++S().creatives);
    info.revenue = S().settings.revenuePerImpression;
    return info;
}

// A scripted step is used up first and leaves the random sequence untouched. Without one, a
// fillRate of 0.25 fills about one load in four.
LoadStep NextLoad(AdFormat format) {
    auto& q = S().loadScript[Index(format)];
    if (!q.empty()) {
        LoadStep s = q.front();
        q.pop_front();
        return s;
    }
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    return {draw(S().random) < S().settings.fillRate, -1};
}

AdErrorInfo LoadError() {
    if (!NetworkReachability::IsReachable()) return {-1009, "No network"};
    return {204, "No fill"};
}

// Works in pixels with y growing downwards from the top edge. On a screen 1080 wide with density
// 3, a standard banner is 320 * 3 = 960 by 150, and TopCenter puts it at x = 540 - 480 = 60.
Rect PlaceView(const View& v) {
    const float d = DeviceInfo::screenDensity();
    const float w = static_cast<float>(DeviceInfo::screenWidth()), h = static_cast<float>(DeviceInfo::screenHeight());
    float sx, sy;
    if (v.state.format == AdFormat::MREC) {
        sx = kMRecWidthDp * d;
        sy = kMRecHeightDp * d;
    } else {
        auto it = v.extras.find("adaptive_banner");
        // An adaptive banner spans the whole screen width but keeps the standard height; only the
        // exact text "true" turns it on.
        sx = (it != v.extras.end() && it->second == "true") ? w : kBannerWidthDp * d;
        sy = kBannerHeightDp * d;
    }
    // Custom coordinates are scaled by the density but not clamped, so a view can lie partly off
    // the screen.
    if (v.custom) return {v.x * d, v.y * d, sx, sy};
    float x = 0, y = 0;
    switch (v.position) {
        case AdViewPosition::TopLeft: break;
        case AdViewPosition::TopCenter: x = w / 2 - sx / 2; break;
        case AdViewPosition::TopRight: x = w - sx; break;
        case AdViewPosition::Centered: x = w / 2 - sx / 2; y = h / 2 - sy / 2; break;
        case AdViewPosition::CenterLeft: y = h / 2 - sy / 2; break;
        case AdViewPosition::CenterRight: x = w - sx; y = h / 2 - sy / 2; break;
        case AdViewPosition::BottomLeft: y = h - sy; break;
        case AdViewPosition::BottomCenter: x = w / 2 - sx / 2; y = h - sy; break;
        case AdViewPosition::BottomRight: x = w - sx; y = h - sy; break;
    }
    return {x, y, sx, sy};
}

// Returns null after logging a warning when the view does not exist. The pointer refers into the
// map, where adding other views does not move it.
View* FindView(AdFormat format, const std::string& unit, const char* op) {
    auto it = S().views.find(ViewKey(format, unit));
    if (it == S().views.end()) {
        EngineLog::Warningf("ad mediation: {} for {} unit \"{}\" that was never created", op, ToString(format), unit);
        return nullptr;
    }
    return &it->second;
}

void PayViewImpression(AdFormat format, const std::string& unit) {
    AdInfo info = MakeInfo(format, unit, {});
    Later(0, [format, unit, info] { Deliver(format, [&](AdCallbacks& c) { if (c.onRevenuePaid) c.onRevenuePaid(unit, info); }); });
}

void CreateView(AdFormat format, const std::string& unit, bool custom, AdViewPosition pos, float x, float y) {
    // Creating an existing unit again reuses its entry: the placement is replaced, while its
    // visibility, loaded flag and extras remain.
    View& v = S().views[ViewKey(format, unit)];
    v.state.format = format;
    v.state.adUnit = unit;
    v.custom = custom;
    v.position = pos;
    v.x = x;
    v.y = y;
    v.state.rect = PlaceView(v);
    ++S().loads[Index(format)];
    LoadStep step = NextLoad(format);
    // The result is settled at request time, so a change in reachability during the latency makes
    // no difference. The scripted step is used up even when the network is down.
    bool fill = step.fill && NetworkReachability::IsReachable();
    AdErrorInfo error = LoadError();
    Later(step.latency >= 0 ? step.latency : S().settings.loadLatencySeconds, [format, unit, fill, error] {
        auto it = S().views.find(ViewKey(format, unit));
        if (it == S().views.end()) return;
        if (!fill) {
            Deliver(format, [&](AdCallbacks& c) { if (c.onLoadFailed) c.onLoadFailed(unit, error); });
            return;
        }
        it->second.state.loaded = true;
        AdInfo info = MakeInfo(format, unit, {});
        // Loading is not an impression, so it reports no revenue.
        info.revenue = 0;
        Deliver(format, [&](AdCallbacks& c) { if (c.onLoaded) c.onLoaded(unit, info); });
        // The view was shown before its load finished, so the impression that SetVisible held back
        // is paid now.
        if (it->second.state.visible) PayViewImpression(format, unit);
    });
}

void SetVisible(AdFormat format, const std::string& unit, bool visible, const char* op) {
    View* v = FindView(format, unit, op);
    if (!v) return;
    // Only the change from hidden to visible pays: showing twice in a row pays once, while hiding
    // and showing again pays a second time.
    const bool becameVisible = visible && !v->state.visible;
    v->state.visible = visible;
    if (becameVisible && v->state.loaded) PayViewImpression(format, unit);
}

void Move(AdFormat format, const std::string& unit, bool custom, AdViewPosition pos, float x, float y) {
    View* v = FindView(format, unit, "move");
    if (!v) return;
    v->custom = custom;
    v->position = pos;
    v->x = x;
    v->y = y;
    // The rectangle is stored rather than computed on reading, so it has to be refreshed after the
    // placement changes.
    v->state.rect = PlaceView(*v);
}
}  // namespace

const char* ToString(AdFormat f) {
    switch (f) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
        case AdFormat::MREC: return "MREC";
    }
    return "UNKNOWN";
}

// Hands out the live settings, so changes apply to the next request; a load already posted keeps
// its result and latency.
AdMediationSdk::Settings& AdMediationSdk::settings() { return S().settings; }

// Steps queue per format, not per unit: the next load of that format takes the oldest step,
// whichever unit asks.
void AdMediationSdk::ScriptLoad(AdFormat format, bool fill, double latencySeconds) {
    S().loadScript[Index(format)].push_back({fill, latencySeconds});
}
void AdMediationSdk::ScriptShow(AdFormat format, ShowOutcome outcome) { S().showScript[Index(format)].push_back(outcome); }

void AdMediationSdk::SetSdkKey(std::string key) { S().sdkKey = std::move(key); }
bool AdMediationSdk::hasSdkKey() { return !S().sdkKey.empty(); }

// Does not call back at once, even after the start has finished; the next InitializeSdk answers.
int AdMediationSdk::SubscribeInitialized(std::function<void(const AdSdkConfiguration&)> fn) {
    int t = S().nextToken++;
    S().initSubscribers.emplace_back(t, std::move(fn));
    return t;
}

void AdMediationSdk::InitializeSdk() {
    State& s = S();
    if (s.initializing) return;  // the pending answer reaches every subscriber
    if (s.sdkKey.empty()) EngineLog::Warning("ad mediation: started without an SDK key");
    // Starting again after the start answers again, so a late subscriber is not left waiting.
    s.initializing = true;
    // This delay is counted in frames and does not go through Later, so it carries its own
    // generation check.
    const int gen = s.generation;
    MainThread::PostAfterFrames(s.settings.startFrames, [gen] {
        if (gen != S().generation) return;
        S().initializing = false;
        S().initialized = true;
        AdSdkConfiguration config = configuration();
        // Works like Deliver: the tokens are fixed first, each is looked up again, and a copy is
        // called so that a callback can unsubscribe itself.
        std::vector<int> tokens;
        for (const auto& [t, fn] : S().initSubscribers) tokens.push_back(t);
        for (int t : tokens)
            for (auto& [tok, fn] : S().initSubscribers)
                if (tok == t && fn) {
                    auto copy = fn;
                    copy(config);
                    break;
                }
    });
}

bool AdMediationSdk::IsInitialized() { return S().initialized; }
AdSdkConfiguration AdMediationSdk::configuration() { return {DeviceInfo::countryCode()}; }
void AdMediationSdk::ShowMediationDebugger() {
    S().debugger = true;
    Debug::Log("[AdMediation] mediation debugger opened");
}
bool AdMediationSdk::mediationDebuggerShown() { return S().debugger; }
float AdMediationSdk::screenDensity() { return DeviceInfo::screenDensity(); }

int AdMediationSdk::Subscribe(AdFormat format, AdCallbacks callbacks) {
    int t = S().nextToken++;
    S().subscribers.push_back({t, format, std::move(callbacks)});
    return t;
}

// Accepts tokens from Subscribe and SubscribeInitialized alike; an unknown token changes nothing.
void AdMediationSdk::Unsubscribe(int token) {
    auto& subs = S().subscribers;
    std::erase_if(subs, [token](const Subscriber& s) { return s.token == token; });
    std::erase_if(S().initSubscribers, [token](const auto& p) { return p.first == token; });
}

void AdMediationSdk::LoadAd(AdFormat format, const std::string& unit) {
    if (format == AdFormat::Banner || format == AdFormat::MREC) {
        EngineLog::Warningf("ad mediation: LoadAd is for full-screen formats, not {}", ToString(format));
        return;
    }
    FullscreenUnit& u = S().units[Index(format)][unit];
    // A repeated request joins the pending one: it is not counted and takes no scripted step.
    if (u.loading) return;
    u.loading = true;
    ++S().loads[Index(format)];
    LoadStep step = NextLoad(format);
    bool fill = step.fill && NetworkReachability::IsReachable();
    AdErrorInfo error = LoadError();
    Later(step.latency >= 0 ? step.latency : S().settings.loadLatencySeconds, [format, unit, fill, error] {
        // Looked up again when the answer arrives instead of holding a reference across the delay.
        FullscreenUnit& u = S().units[Index(format)][unit];
        u.loading = false;
        if (!fill) {
            Deliver(format, [&](AdCallbacks& c) { if (c.onLoadFailed) c.onLoadFailed(unit, error); });
            return;
        }
        // Set before the callbacks, so an onLoaded handler can call ShowAd straight away.
        u.ready = true;
        AdInfo info = MakeInfo(format, unit, {});
        info.revenue = 0;
        Deliver(format, [&](AdCallbacks& c) { if (c.onLoaded) c.onLoaded(unit, info); });
    });
}

bool AdMediationSdk::IsAdReady(AdFormat format, const std::string& unit) {
    const auto& units = S().units[Index(format)];
    // Uses find so that asking about an unknown unit does not create it.
    auto it = units.find(unit);
    return it != units.end() && it->second.ready;
}

void AdMediationSdk::ShowAd(AdFormat format, const std::string& unit, const std::string& placement) {
    State& s = S();
    AdInfo info = MakeInfo(format, unit, placement);
    // Reports a refused show on the next frame with no revenue. The application has not been held
    // at this point, so there is nothing to release.
    auto failDisplay = [&](AdErrorInfo error) {
        info.revenue = 0;
        Later(0, [format, unit, info, error] {
            Deliver(format, [&](AdCallbacks& c) { if (c.onDisplayFailed) c.onDisplayFailed(unit, error, info); });
        });
    };
    if (format == AdFormat::Banner || format == AdFormat::MREC) {
        EngineLog::Warningf("ad mediation: ShowAd is for full-screen formats, not {}", ToString(format));
        return;
    }
    // Tested before readiness, so a unit refused because another one is showing keeps its load.
    if (s.showing.showing) return failDisplay({-23, "Another advertisement is showing"});
    auto& units = s.units[Index(format)];
    auto it = units.find(unit);
    if (it == units.end() || !it->second.ready) return failDisplay({-24, "Advertisement not ready"});
    it->second.ready = false;  // one show per load, as with a real creative

    ShowOutcome outcome = ShowOutcome::Completed;
    if (auto& q = s.showScript[Index(format)]; !q.empty()) {
        outcome = q.front();
        q.pop_front();
    }
    // The load is already spent here, so the unit must be loaded again after a scripted failure.
    if (outcome == ShowOutcome::DisplayFailed) return failDisplay({-4205, "Scripted display failure"});

    // As on a phone, the game stands still under a full-screen advertisement.
    if (Application* app = Application::Current()) app->SetHeld(true);
    // Set now, although onDisplayed comes a frame later, so a second ShowAd in the same frame is
    // refused.
    s.showing = {true, format, unit, placement, s.settings.showSeconds};
    s.showEnd = Time::unscaledTimeAsDouble() + s.settings.showSeconds;
    Later(0, [format, unit, info] {
        Deliver(format, [&](AdCallbacks& c) { if (c.onDisplayed) c.onDisplayed(unit, info); });
        Deliver(format, [&](AdCallbacks& c) { if (c.onRevenuePaid) c.onRevenuePaid(unit, info); });
    });
    // Skipping a rewarded advertisement earns nothing, and other formats do not pay a reward even
    // when completed.
    const bool reward = format == AdFormat::Rewarded && outcome == ShowOutcome::Completed;
    Later(s.settings.showSeconds, [format, unit, info, reward] {
        if (reward) Deliver(format, [&](AdCallbacks& c) { if (c.onRewardReceived) c.onRewardReceived(unit, info); });
        // Cleared and released before onHidden, so that handler finds the game running and may
        // show the next advertisement. The reward comes earlier, while this one still counts as
        // showing.
        S().showing = {};
        if (Application* app = Application::Current()) app->SetHeld(false);
        Deliver(format, [&](AdCallbacks& c) { if (c.onHidden) c.onHidden(unit, info); });
    });
}

void AdMediationSdk::CreateBanner(const std::string& unit, AdViewPosition position) {
    CreateView(AdFormat::Banner, unit, false, position, 0, 0);
}
void AdMediationSdk::SetBannerExtraParameter(const std::string& unit, const std::string& name, const std::string& value) {
    if (View* v = FindView(AdFormat::Banner, unit, "extra parameter")) {
        v->extras[name] = value;
        // The adaptive_banner parameter changes the width, which also shifts centred and
        // right-aligned banners.
        v->state.rect = PlaceView(*v);
    }
}
void AdMediationSdk::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
    if (View* v = FindView(AdFormat::Banner, unit, "background colour")) v->state.background = color;
}
void AdMediationSdk::ShowBanner(const std::string& unit) { SetVisible(AdFormat::Banner, unit, true, "show"); }
void AdMediationSdk::HideBanner(const std::string& unit) { SetVisible(AdFormat::Banner, unit, false, "hide"); }
void AdMediationSdk::UpdateBannerPosition(const std::string& unit, AdViewPosition position) {
    Move(AdFormat::Banner, unit, false, position, 0, 0);
}
// A missing view and a missing parameter both give an empty string, without the warning that the
// setters log.
std::string AdMediationSdk::BannerExtraParameter(const std::string& unit, const std::string& name) {
    auto it = S().views.find(ViewKey(AdFormat::Banner, unit));
    if (it == S().views.end()) return {};
    auto e = it->second.extras.find(name);
    return e == it->second.extras.end() ? std::string() : e->second;
}

void AdMediationSdk::CreateMRec(const std::string& unit, AdViewPosition position) {
    CreateView(AdFormat::MREC, unit, false, position, 0, 0);
}
void AdMediationSdk::CreateMRec(const std::string& unit, float x, float y) {
    // The preset is only a filler here, since PlaceView returns before reading it when custom is
    // set.
    CreateView(AdFormat::MREC, unit, true, AdViewPosition::TopLeft, x, y);
}
void AdMediationSdk::ShowMRec(const std::string& unit) { SetVisible(AdFormat::MREC, unit, true, "show"); }
void AdMediationSdk::HideMRec(const std::string& unit) { SetVisible(AdFormat::MREC, unit, false, "hide"); }
void AdMediationSdk::UpdateMRecPosition(const std::string& unit, AdViewPosition position) {
    Move(AdFormat::MREC, unit, false, position, 0, 0);
}
void AdMediationSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    Move(AdFormat::MREC, unit, true, AdViewPosition::TopLeft, x, y);
}

void AdMediationSdk::Click(AdFormat format) {
    std::string unit;
    // A full-screen advertisement of this format takes the click ahead of any view.
    if (S().showing.showing && S().showing.format == format) {
        unit = S().showing.adUnit;
    } else {
        // The loop runs to the end, so among several visible, loaded views the last in key order
        // gets the click.
        for (const auto& [k, v] : S().views)
            if (v.state.format == format && v.state.visible && v.state.loaded) unit = v.state.adUnit;
        if (unit.empty()) return;
    }
    AdInfo info = MakeInfo(format, unit, {});
    info.revenue = 0;
    Later(0, [format, unit, info] { Deliver(format, [&](AdCallbacks& c) { if (c.onClicked) c.onClicked(unit, info); }); });
}

FullscreenAdState AdMediationSdk::fullscreen() {
    FullscreenAdState st = S().showing;
    if (st.showing) {
        double left = S().showEnd - Time::unscaledTimeAsDouble();
        // With the end at 30, time 28 gives 2 seconds left; past the end it stays at 0 until the
        // hiding callback has run.
        st.secondsLeft = left > 0 ? left : 0;
    }
    return st;
}

std::vector<AdViewState> AdMediationSdk::adViews() {
    std::vector<AdViewState> out;
    for (const auto& [k, v] : S().views) out.push_back(v.state);
    return out;
}

// Counts accepted requests, including those that end in a failed load.
int AdMediationSdk::loadRequests(AdFormat format) { return S().loads[Index(format)]; }

void AdMediationSdk::Reset() {
    // Has to come before the state is cleared: the pending callback that would release the
    // application is dropped by the new generation.
    if (Application* app = Application::Current(); app && S().showing.showing) app->SetHeld(false);
    // Carried across the wipe, because a counter restarting at 0 could match callbacks posted
    // before the reset.
    const int gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
    S().random.seed(S().settings.randomSeed);
}

}  // namespace engine
