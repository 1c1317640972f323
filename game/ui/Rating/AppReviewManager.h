#pragma once
// The persistent bridge to the store's in-app review. Only its presence is needed at start-up.
#include "packages/core/Singletons/Singleton.h"

class AppReviewManager : public Ostrel::Core::Singleton<AppReviewManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"AppReviewManager", true};
    void Init() override { ++initCalls; }
    int initCalls = 0;
};
