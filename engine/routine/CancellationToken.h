#pragma once
// Cooperative cancellation of main-thread tasks: a routine started with a token is dropped at
// its next resume once the token's source is cancelled.
#include <memory>

namespace engine {

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && *state_; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<bool> s) : state_(std::move(s)) {}
    std::shared_ptr<bool> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<bool>(false)) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { *state_ = true; }
    bool IsCancellationRequested() const { return *state_; }
    // A fresh source; earlier tokens stay cancelled or not as they were.
    void Reset() { state_ = std::make_shared<bool>(false); }

private:
    std::shared_ptr<bool> state_;
};

}  // namespace engine
