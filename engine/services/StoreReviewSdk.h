#pragma once
// Stand-in for the store's in-app review service. Asking for a review flow and launching it each
// answer on the main thread a couple of frames later; tests script errors for the next answers.
// A launch shows nothing here: it is counted.
#include <functional>
#include <memory>

namespace engine {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

// What a successful request hands back; a launch takes it.
struct ReviewInfo {
    int id = 0;
};

class StoreReviewSdk {
public:
    using RequestDone = std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)>;
    using LaunchDone = std::function<void(ReviewErrorCode)>;

    static void RequestReviewFlow(RequestDone done);
    static void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchDone done);

    // The answers of the next requests or launches (in order); with none left they succeed.
    static void ScriptRequest(ReviewErrorCode error);
    static void ScriptLaunch(ReviewErrorCode error);
    static int requests();
    static int launches();
    // Scripts and counts back to the start; pending answers are dropped.
    static void Reset();
};

}  // namespace engine
