/*
 * Reads calls by name from content, rebinds them for clones and runs them. `Read` settles target,
 * method and argument up front, so `Invoke` does no lookup. It must be given as many arguments as
 * the count that `Read` was told, since the chosen methods take that many or none, unless the call
 * has its own.
 */
#include "Engine/Types/CallList.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

namespace Kestrane::Engine {
namespace {

// Compares the name and the number of parameters, not their types; the first match wins, and null
// means none.
const MethodInfo* FindCallable(const Object& target, std::string_view name, std::size_t argumentCount) {
    for (const MethodInfo* method : target.GetType().FindMethods(name)) {
        if (method->parameters.size() == argumentCount) {
            return method;
        }
    }
    return nullptr;
}

/// The object itself and, for a scene object, its components: a call may name the object and mean one of those.
std::vector<Ref<Object>> CallCandidates(Object& target) {
    std::vector<Ref<Object>> candidates{&target};
    if (const GameObject* gameObject = Cast<GameObject>(&target)) {
        std::ranges::copy(gameObject->GetComponents<Object>(), std::back_inserter(candidates));
    }
    return candidates;
}

}

void AuthoredCalls::Read(const ContentValue& content, std::size_t argumentCount) {
    // A failure further down throws, which leaves the list with only the calls read before it.
    _calls.clear();
    for (const ContentValue& item : content.Items()) {
        for (const auto& [key, value] : item.Members()) {
            if (key != "target" && key != "method" && key != "argument") {
                value.Fail("a call has only a target, a method and an argument");
            }
        }
        Object* target = item["target"].ReadReference(TypeOf<Object>());
        if (!target) {
            item.Fail("a call needs a target");
        }
        const std::string_view name = item["method"].AsText();
        const std::optional<ContentValue> argument = item.Find("argument");

        Call call;
        // The object comes before its components, and each candidate is tried with both counts
        // before the next. For an event with one argument, a method of the object without
        // parameters thus beats a component's method with one.
        for (const Ref<Object>& candidate : CallCandidates(*target)) {
            call.target = candidate;
            call.method = FindCallable(*candidate, name, argument ? 1 : argumentCount);
            if (!call.method && !argument) {
                call.method = FindCallable(*candidate, name, 0);
            }
            if (call.method) {
                break;
            }
        }
        if (!call.method) {
            item["method"].Fail(fmt::format("{} has no method '{}' for these arguments", target->ToString(), name));
        }
        if (argument) {
            // Converted by the parameter's own reader now, so a wrong argument fails while content
            // is read and not when the event is raised.
            call.argument = call.method->parameters.front().read(*argument);
        }
        _calls.push_back(std::move(call));
    }
}

void AuthoredCalls::CopyFrom(const AuthoredCalls& other, const CloneMap& clones) {
    _calls = other._calls;
    for (Call& call : _calls) {
        // Targets outside the cloned tree stay as they are. The method is kept, which relies on a
        // clone having its original's type.
        call.target = clones.Remap(call.target);
        if (call.argument) {
            const Ref<Object> original = call.argument->HeldObject();
            // Only a reference that was remapped is rewritten; any other argument keeps its copied
            // value.
            if (const Ref<Object> clone = clones.Remap(original); clone != original) {
                call.argument = Variant(clone);
            }
        }
    }
}

void AuthoredCalls::Invoke(std::span<const Variant> arguments) const {
    // Works on a copy, since a call may change or free this list. The argument spans below point
    // into that copy.
    const std::vector<Call> calls = _calls;
    for (const Call& call : calls) {
        if (call.target) {
            call.method->call(call.target.Get(), call.argument ? std::span(&*call.argument, 1)
                                                               : arguments.first(call.method->parameters.size()));
        }
    }
}

}
