/*
 * Wraps a three-way comparison by lifetime order as a strict less-than for sorting. Equal orders
 * count as equivalent, so a stable sort keeps their sequence.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

/// Compares objects by lifetime order, ascending or descending.
class ObjectLifetimeComparer {
public:
    constexpr explicit ObjectLifetimeComparer(bool isForwardOrder) : _isForwardOrder(isForwardOrder) {}

    int Compare(ObjectId x, ObjectId y) const;

    template <class T>
    bool operator()(const Ref<T>& x, const Ref<T>& y) const {
        return Compare(x.Identity(), y.Identity()) < 0;
    }

private:
    bool _isForwardOrder;
};

}
