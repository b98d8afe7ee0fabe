/*
 * Keeps a list of subscribers per exact type in one map, behind an untyped interface that lets
 * lists of different types sit side by side. Sending walks the type hierarchy of the object and
 * hands it to each list found, which casts it to the type its subscribers take. Copying appends to
 * the lists the target already has and clones the others into it.
 */
#pragma once

#include "Core/Utils/ReflectionUtils.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline General {

/// Delivers an object to the subscribers of its own type, then of its interfaces and bases as the type table has them.
template <class TBase>
class ObjectDispatcher {
public:
    /// The subscribers of one exact type.
    class IDispatcher {
    public:
        virtual ~IDispatcher() = default;
        virtual void Send(Object& object) const = 0;
        virtual void CopyTo(IDispatcher& target) const = 0;
        virtual std::shared_ptr<IDispatcher> Clone() const = 0;
    };

    template <class TObject>
    void AddSubscriber(const Action<TObject&>& subscriber) {
        SubscribersOf<TObject>().push_back(subscriber);
    }

    /// Removes its first entry.
    template <class TObject>
    void RemoveSubscriber(const Action<TObject&>& subscriber) {
        std::vector<Action<TObject&>>& subscribers = SubscribersOf<TObject>();
        if (const auto found = std::ranges::find(subscribers, subscriber); found != subscribers.end()) {
            subscribers.erase(found);
        }
    }

    /// A subscriber's exception is logged, and skips the remaining subscribers of that one type.
    void Send(TBase& sent) const {
        Object& object = Required(AsObject(&sent));
        // The walk starts from the run-time type, not from TBase, so a derived object sent through
        // a base reference still reaches the subscribers of the derived type.
        for (const TypeInfo* type : ReflectionUtils::EnumerateTypeHierarchy(object.GetType())) {
            if (const IDispatcher* dispatcher = GetDispatcher(*type)) {
                Log::Guard(&object, [&] { dispatcher->Send(object); });
            }
        }
    }

    /// Adds this one's subscribers after the target's own.
    void CopyTo(ObjectDispatcher& target) const {
        for (const auto& [type, dispatcher] : _dispatchers) {
            if (IDispatcher* existing = target.GetDispatcher(*type)) {
                dispatcher->CopyTo(*existing);
            } else {
                // Cloned and not shared, since with one list in both dispatchers a later
                // subscription to either would show up in the other.
                target._dispatchers.Add(type, dispatcher->Clone());
            }
        }
    }

    // Looks up this exact type only, without its bases, and gives null when it has no list. The
    // map keeps ownership of the result.
    IDispatcher* GetDispatcher(const TypeInfo& objectType) const {
        const std::shared_ptr<IDispatcher>* dispatcher = _dispatchers.Find(&objectType);
        return dispatcher ? dispatcher->get() : nullptr;
    }

private:
    template <class TDerived>
    struct Dispatcher final : IDispatcher {
        void Send(Object& object) const override {
            // Walks a copy, so a subscriber may add or remove entries, itself included, without
            // breaking the loop. One that is removed during the walk is still called this time.
            for (const Action<TDerived&>& subscriber : std::vector(subscribers)) {
                subscriber(Required(Cast<TDerived>(&object)));
            }
        }

        // The cast holds because both dispatchers were found under the same type key. Reading from
        // a copy matters when a dispatcher is copied onto itself: appending to the list being read
        // would invalidate its iterators, while this way two entries become four.
        void CopyTo(IDispatcher& target) const override {
            std::ranges::copy(std::vector(subscribers),
                              std::back_inserter(static_cast<Dispatcher&>(target).subscribers));
        }

        std::shared_ptr<IDispatcher> Clone() const override { return std::make_shared<Dispatcher>(*this); }

        std::vector<Action<TDerived&>> subscribers;
    };

    template <class TObject>
    std::vector<Action<TObject&>>& SubscribersOf() {
        std::shared_ptr<IDispatcher>& dispatcher = _dispatchers[&TypeOf<TObject>()];
        // A type without a list gets an empty one, also when the call comes from RemoveSubscriber.
        // What is stored under a type is a Dispatcher of that same type, which the cast below
        // relies on.
        if (!dispatcher) {
            dispatcher = std::make_shared<Dispatcher<TObject>>();
        }
        return static_cast<Dispatcher<TObject>&>(*dispatcher).subscribers;
    }

    OrderedMap<const TypeInfo*, std::shared_ptr<IDispatcher>> _dispatchers;
};

}
