/*
 * Takes the player from start-up to the game scene along two strands: a coroutine steps through
 * configuration, advertisements and the scene change, while the per-frame update advances the
 * clock that the coroutine reads. Both of its condition waits end on success or once time_count
 * passes kWaitLimit, so a failed fetch or advertisement cannot hold the sequence for good.
 */
#include "game/core/UI/LoadingScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/NetworkReachability.h"
#include "game/core/Managers/GameManager.h"
#include "packages/ads/AdManager.h"
#include "packages/remoteconfig/RemoteConfigManager.h"
#include "packages/tracking/TrackingManager.h"

using Ostrel::RemoteConfig::RemoteConfigManager;
using Vantor::Ads::AdManager;
using Vantor::Ads::AdsType;

void LoadingScene::Start() { StartCoroutine(Sequence()); }

void LoadingScene::ShowText(int index) {
    // With no authored texts there is nothing to show.
    if (!loadingTxt || index < 0 || index >= static_cast<int>(loadings.size())) return;
    loadingTxt->SetText(loadings[static_cast<std::size_t>(index)]);
}

engine::Routine LoadingScene::Sequence() {
    engine::ApplicationSettings::SetTargetFrameRate(60);
    engine::ApplicationSettings::SetVSyncCount(0);
    if (imgFill) imgFill->SetFillAmount(0);
    ShowText(0);

    co_await engine::WaitForSeconds{1};
    if (remoteConfigManager) remoteConfigManager->SetActive(true);
    engine::Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    co_await engine::WaitUntil{[this, &remote] {
        // The instance may only appear after the object was switched on.
        if (!remote) remote = RemoteConfigManager::Instance();
        return (remote && remote->isFetchSuccess) || time_count > kWaitLimit;
    }};
    co_await engine::NextFrame{};

    engine::Debug::SetFilterLogType(engine::LogType::Error);
    Ostrel::Tracking::TrackingManager::TrackUserProperty("is_developer", "false");
    if (auto* gm = Tarnwick::GameManager::Instance()) gm->GetRemoteConfig();
    engine::Ref<AdManager> ads = AdManager::Instance();

    // The tween's callbacks hold their own reference instead of `this` and test it on each call,
    // so they do not depend on the scene object.
    engine::Ref<engine::Image> fill = imgFill;
    _tweener = engine::Tween::To(
        [fill] { return fill ? fill->fillAmount() : 0.0f; },
        [fill](float v) {
            if (fill) fill->SetFillAmount(v);
        },
        1.0f, timeProgress);
    if (imgFill) _tweener.SetTarget(imgFill.get());
    _tweener.OnComplete([] {});
    co_await engine::WaitForSeconds{2};

    // The clock is not restarted for this second wait. If the configuration took 4 seconds, about
    // 9 are left here after the 2-second pause; if it used up the limit, this wait ends at once.
    co_await engine::WaitUntil{[this, &ads] { return (ads && ads->IsLoaded(AdsType::AppOpen)) || time_count > kWaitLimit; }};
    if (ads) ads->ShowAdsOpenFirt();
    co_await engine::WaitForSeconds{1.5f};
    if (ads) ads->InitAdsInGame(false);
    _tweener.Kill(false);
    engine::SceneManager::LoadScene(kGameScene);
}

void LoadingScene::Update() {
    float dt = engine::Time::deltaTime();
    time_count += dt;
    timer += dt;
    if (timer > 0.5f) {
        timer = 0;
        ShowText(c);
        ++c;
        // With three texts the index runs 0, 1, 2, 0. With none it falls back to 0 at once and
        // ShowText returns early.
        if (c >= static_cast<int>(loadings.size())) c = 0;
    }
    if (networkErrorPanel2) {
        if (engine::NetworkReachability::internetReachability() == engine::NetworkReachabilityState::NotReachable)
            networkErrorPanel2->SetShow();
        else
            networkErrorPanel2->SetHide();
    }
}
