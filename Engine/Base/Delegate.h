#pragma once

#include "Engine/Base/Ref.h"

#include <array>
#include <cstring>
#include <utility>

namespace Kestrane::Engine {

template <class Signature>
class Delegate;
template <class... Args>
class Event;

/// The part of a delegate that does not depend on its signature.
class DelegateBase {
public:
    explicit operator bool() const { return _call != nullptr; }
    /// It has a target, and that target has been freed.
    bool IsExpired() const { return !_target.IsEmpty() && !_target.Exists(); }
    /// The same method of the same object, or copies of one lambda.
    bool operator==(const DelegateBase& other) const;

private:
    template <class Signature>
    friend class Delegate;

    using ErasedCall = void (*)();

    /// Keeps the target and the captures alive for one call, even if the call overwrites the delegate itself.
    struct Pin {
        explicit Pin(const DelegateBase& delegate);
        ~Pin();
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

        std::shared_ptr<void> state;
        std::shared_ptr<Object> target;
    };

    void Own(void* callable, void (*deleter)(void*));
    [[noreturn]] static void ThrowNoResult();

    ErasedCall _call = nullptr;
    void* _self = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
    ObjectId _target;
    std::shared_ptr<void> _state;
};

/// A callback that can be compared, and that knows when its target is gone.
///
///     {this, &Foo::OnStar}           a method; skipped once the object is freed
///     {Shared(this), &Foo::OnDone}   a method that keeps its plain object alive
///     {this, [this] { ... }}         a lambda; skipped once the object is freed
///     [count] { ... }                a lambda that points at nothing that can go away
///
/// Calling an empty or expired delegate does nothing, unless a result is due: then it throws.
template <class R, class... Args>
class Delegate<R(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_base_of_v<DelegateBase, F> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F callable) {
        Bind(nullptr, std::move(callable));
    }

    template <class T, class F>
    Delegate(T* target, F callable) {
        Bind(target, std::move(callable));
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Object* object = AsObject(target)) {
                _target = object->Identity();
            }
        }
    }

    template <class T, class F>
    Delegate(const Ref<T>& target, F callable) : Delegate(&*target, std::move(callable)) {}

    template <class T, class M, class C>
    Delegate(const std::shared_ptr<T>& target, M C::*method) : Delegate(&Required(target), method) {
        _state = target;
    }

    R operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

private:
    friend class Event<Args...>;

    static R Call(const DelegateBase& delegate, Args... args) {
        if (!delegate || delegate.IsExpired()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                ThrowNoResult();
            }
        }
        const Pin pin(delegate);
        return reinterpret_cast<R (*)(void*, const std::byte*, Args&&...)>(delegate._call)(
            delegate._self, delegate._method.data(), std::forward<Args>(args)...);
    }

    template <class Target, class M, class C>
    void Bind(Target target, M C::*method) {
        static_assert(sizeof(method) == sizeof(_method));
        _self = const_cast<C*>(static_cast<const C*>(&Required(target)));
        std::memcpy(_method.data(), &method, sizeof(method));
        _call = reinterpret_cast<ErasedCall>(&CallMethod<M, C>);
    }

    template <class Target, class F>
    void Bind(Target /*target*/, F callable) {
        if constexpr (std::is_pointer_v<F>) {
            std::memcpy(_method.data(), &callable, sizeof(callable));
            _call = reinterpret_cast<ErasedCall>(&CallFunction<F>);
        } else {
            Own(new F(std::move(callable)), &DeleteLambda<F>);
            _call = reinterpret_cast<ErasedCall>(&CallLambda<F>);
        }
    }

    template <class M, class C>
    static R CallMethod(void* self, const std::byte* bytes, Args&&... args) {
        M C::*method = nullptr;
        std::memcpy(&method, bytes, sizeof(method));
        return static_cast<R>((static_cast<C*>(self)->*method)(std::forward<Args>(args)...));
    }

    template <class F>
    static R CallFunction(void* /*self*/, const std::byte* bytes, Args&&... args) {
        F function = nullptr;
        std::memcpy(&function, bytes, sizeof(function));
        return static_cast<R>(function(std::forward<Args>(args)...));
    }

    template <class F>
    static R CallLambda(void* self, const std::byte* /*bytes*/, Args&&... args) {
        return static_cast<R>((*static_cast<F*>(self))(std::forward<Args>(args)...));
    }

    template <class F>
    static void DeleteLambda(void* callable) {
        delete static_cast<F*>(callable);
    }
};

/// A delegate without a result.
template <class... Args>
using Action = Delegate<void(Args...)>;

}
