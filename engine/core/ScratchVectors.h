#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Working vectors kept between uses, so that work repeated every frame allocates nothing once the
/// vectors have grown. One vector per nesting level: code that runs while a vector is lent (a handler
/// called from a walk over it) may borrow one of its own.
template <class T>
class ScratchVectors {
public:
    /// A cleared vector, lent until the lease ends.
    class Lease {
    public:
        explicit Lease(ScratchVectors& owner) : owner_(owner), vector_(owner.Take()) {}
        ~Lease() {
            vector_.clear();
            --owner_.depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() const { return vector_; }
        std::vector<T>* operator->() const { return &vector_; }

    private:
        ScratchVectors& owner_;
        std::vector<T>& vector_;
    };

    Lease Borrow() { return Lease(*this); }

private:
    std::vector<T>& Take() {
        if (levels_.size() <= depth_) levels_.push_back(std::make_unique<std::vector<T>>());
        std::vector<T>& v = *levels_[depth_++];
        v.clear();
        return v;
    }

    std::vector<std::unique_ptr<std::vector<T>>> levels_;
    size_t depth_ = 0;
};

}  // namespace engine
