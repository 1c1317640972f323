#pragma once
// The persistent bridge to the store's in-app review: prepares a review flow at start and
// launches it after a five-star rating; where the store cannot, its page opens instead.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/services/StoreReviewSdk.h"
#include "packages/core/Singletons/Singleton.h"

class AppReviewManager : public Ostrel::Core::Singleton<AppReviewManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"AppReviewManager", true};
    void Init() override {}
    void Start() override;

    void RateAndReview();
    bool prepared() const { return static_cast<bool>(reviewInfo_); }

    // The application's page in the store, from the authored address and package identifier.
    static std::string StorePageUrl();
    static void OpenStorePage();

private:
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();

    std::shared_ptr<engine::ReviewInfo> reviewInfo_;
    engine::Coroutine prepare_;
};
