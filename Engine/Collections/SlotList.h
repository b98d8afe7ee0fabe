/*
 * Keeps entries in numbered slots, each entry in its own allocation, so that growth moves pointers
 * and never entries. A freed slot holds null and its number waits in `_freeSlots` until `Emplace`
 * takes it; walks step over it. An iterator holds the list and a slot number, not an address in
 * the vector, so changes during a walk leave it usable.
 */
#pragma once

#include "Engine/Base/Namespaces.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Kestrane::Engine {

/// The order behind `OrderedMap` and `OrderedSet`: a new entry takes the most recently freed slot, else one at the end.
/// Entries never move, and an iterator stays valid whatever is added or removed during a walk.
template <class T>
class SlotList {
public:
    template <class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(const SlotList* list, std::size_t slot) : _list(list), _slot(slot) { SkipFreeSlots(); }

        Entry& operator*() const { return *_list->_slots[_slot]; }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _list == other._list && _slot == other._slot; }

    private:
        void SkipFreeSlots() {
            while (_slot < _list->_slots.size() && !_list->_slots[_slot]) {
                ++_slot;
            }
            // Past the last slot it turns into the default iterator, which is what the collections
            // return from `end()`. With slots A, null, C, a step from 0 lands on 2, and the next
            // one ends the walk.
            if (_slot >= _list->_slots.size()) {
                *this = {};
            }
        }

        const SlotList* _list = nullptr;
        std::size_t _slot = 0;
    };

    SlotList() = default;
    SlotList(const SlotList& other) : _freeSlots(other._freeSlots) {
        _slots.reserve(other._slots.size());
        for (const auto& entry : other._slots) {
            // Free slots are copied as null, since the map or set copied along with this list
            // finds its entries by slot number.
            _slots.push_back(entry ? std::make_unique<T>(*entry) : nullptr);
        }
    }
    SlotList(SlotList&&) noexcept = default;
    SlotList& operator=(SlotList other) noexcept {
        _slots.swap(other._slots);
        _freeSlots.swap(other._freeSlots);
        return *this;
    }

    T& operator[](std::size_t slot) const { return *_slots[slot]; }

    /// Returns the entry's slot.
    template <class... Args>
    std::size_t Emplace(Args&&... args) {
        // Made before either vector changes, so that a throwing constructor leaves the list as it
        // was.
        auto entry = std::make_unique<T>(std::forward<Args>(args)...);
        if (_freeSlots.empty()) {
            _slots.push_back(std::move(entry));
            return _slots.size() - 1;
        }
        const std::size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot] = std::move(entry);
        return slot;
    }

    // `slot` must hold an entry. Freed twice, it would be handed out twice, and the second new
    // entry would destroy the first.
    void Free(std::size_t slot) {
        _freeSlots.push_back(slot);
        _slots[slot].reset();
    }

    void Clear() { *this = {}; }

private:
    std::vector<std::unique_ptr<T>> _slots;
    std::vector<std::size_t> _freeSlots;
};

}
