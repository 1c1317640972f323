#pragma once
// A vector kept from call to call, so that a per-frame copy or work list allocates only until it
// has grown to its largest size. A nested call made while the buffer is out gets a fresh one.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ScratchBuffer {
public:
    class Lease {
    public:
        explicit Lease(ScratchBuffer& owner) : owner_(owner), v_(std::move(owner.spare_)) { v_.clear(); }
        ~Lease() {
            v_.clear();
            if (v_.capacity() >= owner_.spare_.capacity()) owner_.spare_ = std::move(v_);
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return v_; }
        std::vector<T>* operator->() { return &v_; }

    private:
        ScratchBuffer& owner_;
        std::vector<T> v_;
    };

    Lease Take() { return Lease(*this); }

private:
    std::vector<T> spare_;
};

}  // namespace engine
