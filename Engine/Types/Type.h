#pragma once

#include "Engine/Types/ValueCodec.h"

#include <bit>

namespace Kestrane::Engine {

/// What a type's `static void Describe(Type<T>& type)` writes its entry of the type table with. Names must be literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _description(info._description) {}

    /// Its direct base class and the interfaces that it adds.
    template <class... Bases>
    Type& Is() {
        (_description.bases.push_back({&TypeOf<Bases>(), &Upcast<Bases>}), ...);
        return *this;
    }

    /// A field that content sets, clones copy and clips may drive.
    template <class M, class C>
    Type& Field(std::string_view name, M C::*member) {
        _description.fields.push_back({name, Offset<M>(member), &ErasedValue<M>::Operations, true});
        return *this;
    }

    /// A field that can be reached by name, but that content does not set and clones do not copy.
    template <class M, class C>
    Type& Transient(std::string_view name, M C::*member) {
        Field(name, member);
        _description.fields.back().isSerialized = false;
        return *this;
    }

    /// An operation that content may call by name: from a button, an animation event or a state machine.
    template <class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...)) {
        return Add<R, Args...>(name, MethodKind::Instance, method);
    }

    template <class R, class C, class... Args>
    Type& Method(std::string_view name, R (C::*method)(Args...) const) {
        return Add<R, Args...>(name, MethodKind::Instance, method);
    }

    template <class R, class... Args>
    Type& StaticMethod(std::string_view name, R (*function)(Args...)) {
        return Add<R, Args...>(name, MethodKind::Static, function);
    }

    template <class R, class C>
    Type& Property(std::string_view name, R (C::*getter)() const) {
        return Add<R>(name, MethodKind::Property, getter);
    }

    template <class C, class... Args>
    Type& NamedEvent(std::string_view name, Event<Args...> C::*event) {
        _description.events.push_back(
            {name,
             [event](Object* self, const Variant& handler) { Self(self).*event += handler.As<Action<Args...>>(); },
             [event](Object* self, const Variant& handler) { Self(self).*event -= handler.As<Action<Args...>>(); }});
        return *this;
    }

    /// Components that must sit on the same object. `AddComponent` adds them first; content must list them.
    template <class... Components>
    Type& Requires() {
        (_description.requiredComponents.push_back(&TypeOf<Components>()), ...);
        return *this;
    }

private:
    template <class Base>
    static void* Upcast(void* self) {
        return static_cast<Base*>(static_cast<T*>(self));
    }

    template <class M>
    static std::ptrdiff_t Offset(M T::*member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    static T& Self(Object* self) { return Required(Cast<T>(self)); }

    template <class P>
    static ParameterInfo Parameter() {
        const std::type_info* rtti = &typeid(P);
        if constexpr (ObjectHandle<P>::value) {
            rtti = &typeid(typename ObjectHandle<P>::Target);
        }
        return {rtti, [](const Variant& argument) { return argument.Is<P>(); },
                [](const ContentValue& content) { return Variant(content.As<P>()); }};
    }

    template <class R, class... Args, class F>
    Type& Add(std::string_view name, MethodKind kind, F function) {
        const auto call = [function](Object* self, std::span<const Variant> arguments) {
            return Call<R, std::remove_cvref_t<Args>...>(function, self, arguments, std::index_sequence_for<Args...>());
        };
        _description.methods.push_back({name, kind, {Parameter<std::remove_cvref_t<Args>>()...}, call});
        return *this;
    }

    template <class R, class... Args, class F, std::size_t... Indices>
    static Variant Call(F function, [[maybe_unused]] Object* self, [[maybe_unused]] std::span<const Variant> arguments,
                        std::index_sequence<Indices...> /*indices*/) {
        const auto call = [&]() -> R {
            if constexpr (std::is_member_pointer_v<F>) {
                return (Self(self).*function)(arguments[Indices].template As<Args>()...);
            } else {
                return function(arguments[Indices].template As<Args>()...);
            }
        };
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    TypeInfo::Description& _description;
};

/// Takes ownership of a new object. One function for all types keeps each registration small.
std::shared_ptr<Object> Adopt(Object* object);

template <class T, class... Bases>
bool RegisterType() {
    static_assert(Described<T> != (sizeof...(Bases) > 0) || !std::is_base_of_v<Object, T>,
                  "Give the type a Describe, or else list its bases after its name.");
    TypeTable::Traits traits = TraitsOf<T>();
    if constexpr (sizeof...(Bases) > 0) {
        traits.describe = [](TypeInfo& info) { Type<T>(info).template Is<Bases...>(); };
    }
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        return TypeTable::Register(traits, [] { return Adopt(new T()); });
    } else {
        return TypeTable::Register(traits, nullptr);
    }
}

}

#define KESTRANE_JOIN_EXPANDED(a, b) a##b
#define KESTRANE_JOIN(a, b) KESTRANE_JOIN_EXPANDED(a, b)

/// Enters a type in the type table, from its source file: `KESTRANE_TYPE(StarPulse);`. A type with nothing to describe
/// but its bases lists them instead of having a `Describe`: `KESTRANE_TYPE(PresenterHub, BaseBehaviour);`.
#define KESTRANE_TYPE(...)                                                            \
    [[maybe_unused]] static const bool KESTRANE_JOIN(isTypeRegistered, __COUNTER__) = \
        ::Kestrane::Engine::RegisterType<__VA_ARGS__>()
