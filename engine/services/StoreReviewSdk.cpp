/*
 * Plays the store's review service from two queues of scripted errors, one for requests and one
 * for launches. Each call counts itself and settles its answer at once, then posts the callback
 * for two frames later. A Reset in between raises the generation, and that callback is not run.
 */
#include "engine/services/StoreReviewSdk.h"

#include <deque>
#include <utility>

#include "engine/core/MainThread.h"

namespace engine {

namespace {
constexpr int kAnswerFrames = 2;

struct State {
    std::deque<ReviewErrorCode> requestScript;
    std::deque<ReviewErrorCode> launchScript;
    int requests = 0;
    int launches = 0;
    int generation = 0;
    int nextInfo = 1;
};
State& S() {
    static State s;
    return s;
}
ReviewErrorCode Next(std::deque<ReviewErrorCode>& script) {
    if (script.empty()) return ReviewErrorCode::NoError;
    ReviewErrorCode e = script.front();
    script.pop_front();
    return e;
}
}  // namespace

void StoreReviewSdk::RequestReviewFlow(RequestDone done) {
    ++S().requests;
    const ReviewErrorCode error = Next(S().requestScript);
    std::shared_ptr<ReviewInfo> info;
    // Ids run 1, 2, 3 over the successful requests; a failed one uses no id and hands back null.
    if (error == ReviewErrorCode::NoError) info = std::make_shared<ReviewInfo>(ReviewInfo{S().nextInfo++});
    const int gen = S().generation;
    MainThread::PostAfterFrames(kAnswerFrames, [gen, error, info, done = std::move(done)] {
        if (gen == S().generation && done) done(error, info);
    });
}

void StoreReviewSdk::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchDone done) {
    ++S().launches;
    ReviewErrorCode error = Next(S().launchScript);
    // A scripted error is reported as it is; without one, a null `info` fails the launch.
    if (error == ReviewErrorCode::NoError && !info) error = ReviewErrorCode::ErrorLaunchingFlow;
    const int gen = S().generation;
    MainThread::PostAfterFrames(kAnswerFrames, [gen, error, done = std::move(done)] {
        if (gen == S().generation && done) done(error);
    });
}

void StoreReviewSdk::ScriptRequest(ReviewErrorCode error) { S().requestScript.push_back(error); }
void StoreReviewSdk::ScriptLaunch(ReviewErrorCode error) { S().launchScript.push_back(error); }
int StoreReviewSdk::requests() { return S().requests; }
int StoreReviewSdk::launches() { return S().launches; }

void StoreReviewSdk::Reset() {
    // Carried over and raised, since a number starting again at 0 could match answers still
    // waiting.
    const int gen = S().generation + 1;
    S() = State{};
    S().generation = gen;
}

}  // namespace engine
