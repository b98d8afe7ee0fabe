#pragma once

#include "Engine/Types/TypeInfo.h"

namespace Kestrane::Engine {

/// The authored half of a `CallList`.
class AuthoredCalls {
public:
    void Read(const ContentValue& content, std::size_t argumentCount);
    void CopyFrom(const AuthoredCalls& other, const CloneMap& clones);
    void Invoke(std::span<const Variant> arguments) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        std::optional<Variant> argument;
    };

    std::vector<Call> _calls;
};

/// An event whose first handlers are written in content, as calls by name; code adds more with `+=`.
///
///     "_onClick": [{"target": "/Main/Panel", "method": "SetActive", "argument": false}]
///
/// Without an "argument" the method gets the event's arguments if it takes as many, else none.
template <class... Args>
class CallList : public Event<Args...> {
public:
    void Raise(Args... args) const {
        // Copied first, since an authored call may free the list's owner.
        const Event<Args...> listeners = *this;
        if (!_authored.IsEmpty()) {
            const std::array<Variant, sizeof...(Args)> arguments{Variant(args)...};
            _authored.Invoke(arguments);
        }
        listeners.Raise(args...);
    }

    void Read(const ContentValue& content) { _authored.Read(content, sizeof...(Args)); }

    void CopyFrom(const CallList& other, const CloneMap& clones) { _authored.CopyFrom(other._authored, clones); }

private:
    AuthoredCalls _authored;
};

}
