#include "ui/curves/SectionCurve.h"

#include <atomic>
#include <utility>

namespace korvan::curves {

namespace {

const std::shared_ptr<const CurveValues>& Zeros() {
    static const auto zeros = std::make_shared<const CurveValues>();
    return zeros;
}

std::atomic<std::uint64_t> lastStamp{0};

} // namespace

void SectionCurve::Touch() {
    stamp_ = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

SectionCurve::SectionCurve() : values_(Zeros()) {}

SectionCurve::SectionCurve(std::shared_ptr<const CurveValues> shared)
    : values_(shared ? std::move(shared) : Zeros()) {}

// A copy holds the same values as the original, so it keeps its stamp.
SectionCurve::SectionCurve(const SectionCurve& other) : values_(other.values_), stamp_(other.stamp_) {
    if (other.Owned()) {
        auto own = std::make_shared<CurveValues>(*other.owned_);
        owned_ = own.get();
        values_ = std::move(own);
    }
}

SectionCurve& SectionCurve::operator=(const SectionCurve& other) {
    if (this == &other)
        return *this;
    if (other.Owned())
        Own() = *other.owned_;
    else {
        values_ = other.values_;
        owned_ = nullptr;
    }
    // The other curve's values, and so its stamp: no other write bears it.
    stamp_ = other.stamp_;
    return *this;
}

void SectionCurve::SetZero() {
    Touch();
    if (owned_)
        owned_->fill(0.0);
    else
        values_ = Zeros();
}

CurveValues& SectionCurve::Own() {
    Touch();
    if (!owned_) {
        auto own = std::make_shared<CurveValues>(*values_);
        owned_ = own.get();
        values_ = std::move(own);
    }
    return *owned_;
}

} // namespace korvan::curves
