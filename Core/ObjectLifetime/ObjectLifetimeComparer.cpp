/*
 * Compares two objects by the order they provide, looked up anew on each call.
 */
#include "Core/ObjectLifetime/ObjectLifetimeComparer.h"

#include "Core/ObjectLifetime/IObjectLifetimeOrderProvider.h"

namespace Kestrane::Core::Runtime::inline ObjectLifetime {

namespace {

int LifetimeOrderOf(ObjectId object) {
    const auto* provider = Cast<IObjectLifetimeOrderProvider>(object.Find());
    return provider ? provider->Order() : 0;
}

}

int ObjectLifetimeComparer::Compare(ObjectId x, ObjectId y) const {
    const int first = LifetimeOrderOf(_isForwardOrder ? x : y);
    const int second = LifetimeOrderOf(_isForwardOrder ? y : x);
    // Gives -1, 0 or 1: orders 2 and 5 give -1 going forward and 1 in reverse.
    return static_cast<int>(first > second) - static_cast<int>(first < second);
}

}
