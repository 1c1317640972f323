#include "game/ui/Rating/AppReviewManager.h"

#include "engine/core/Debug.h"
#include "engine/services/UrlOpener.h"
#include "game/core/Managers/GameManager.h"

namespace {
struct Answer {
    bool done = false;
    engine::ReviewErrorCode error = engine::ReviewErrorCode::NoError;
    std::shared_ptr<engine::ReviewInfo> info;
};
}  // namespace

std::string AppReviewManager::StorePageUrl() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return {};
    const GameConfig& config = gm->data.gameConfig;
    return config.storeAddress + "/store/apps/details?id=" + config.packageName;
}

void AppReviewManager::OpenStorePage() {
    const std::string url = StorePageUrl();
    if (!url.empty()) engine::UrlOpener::Open(url);
}

void AppReviewManager::Start() {
    prepare_ = StartCoroutine(InitReview(false));
}

engine::Routine AppReviewManager::InitReview(bool force) {
    engine::Debug::Log("start init review");
    auto answer = std::make_shared<Answer>();
    engine::StoreReviewSdk::RequestReviewFlow([answer](engine::ReviewErrorCode error, std::shared_ptr<engine::ReviewInfo> info) {
        answer->done = true;
        answer->error = error;
        answer->info = std::move(info);
    });
    // The frame keeps the answer; the predicate only looks (a captured shared pointer in an
    // awaited temporary is destroyed twice by this compiler).
    const Answer* seen = answer.get();
    co_await engine::WaitUntil{[seen] { return seen->done; }};
    if (answer->error != engine::ReviewErrorCode::NoError || !answer->info) {
        if (force) OpenStorePage();
        co_return;
    }
    reviewInfo_ = answer->info;
    engine::Debug::Log("init review complete");
}

void AppReviewManager::RateAndReview() { StartCoroutine(LaunchReview()); }

engine::Routine AppReviewManager::LaunchReview() {
    engine::Debug::Log("Open Review");
    if (!reviewInfo_) {
        if (prepare_) StopCoroutine(prepare_);
        prepare_ = {};
        co_await InitReview(true);
        // The failed preparation has opened the store page already.
        if (!reviewInfo_) co_return;
    }
    auto answer = std::make_shared<Answer>();
    engine::StoreReviewSdk::LaunchReviewFlow(reviewInfo_, [answer](engine::ReviewErrorCode error) {
        answer->done = true;
        answer->error = error;
    });
    // The frame keeps the answer; the predicate only looks (a captured shared pointer in an
    // awaited temporary is destroyed twice by this compiler).
    const Answer* seen = answer.get();
    co_await engine::WaitUntil{[seen] { return seen->done; }};
    reviewInfo_.reset();
    if (answer->error != engine::ReviewErrorCode::NoError) OpenStorePage();
}
