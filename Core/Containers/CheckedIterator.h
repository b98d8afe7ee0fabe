/*
 * Gives containers an iterator that notices changes by comparing a version counter with the value
 * it had when the iterator was made. The iterator points at the container's own counter and items,
 * so the container must outlive it and stay in place.
 */
#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Containers {

[[noreturn]] void ThrowCollectionModified();

/// Walks a container's items, and throws `InvalidOperationError` if the container changes meanwhile.
template <class T>
class CheckedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    CheckedIterator() = default;
    /// The container adds one to `version` at every change.
    CheckedIterator(const T* item, const unsigned& version) : _item(item), _version(&version), _seen(version) {}

    const T& operator*() const { return *_item; }
    const T* operator->() const { return _item; }
    bool operator==(const CheckedIterator& other) const { return _item == other._item; }

    CheckedIterator& operator++() {
        // The check comes before the step because a change may have moved the items. Only
        // advancing checks: a loop that changes the container and then breaks at once does not
        // throw.
        if (*_version != _seen) {
            ThrowCollectionModified();
        }
        ++_item;
        return *this;
    }

    CheckedIterator operator++(int) {
        const CheckedIterator before = *this;
        ++*this;
        return before;
    }

private:
    const T* _item = nullptr;
    const unsigned* _version = nullptr;
    unsigned _seen = 0;
};

}
