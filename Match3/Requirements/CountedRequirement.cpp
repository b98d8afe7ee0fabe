/*
 * Keeps a committed count and, beside it, the sum of changes announced but not yet committed.
 * `SetCounter` adds to the pending sum and raises `CounterChanging`; when the handle is free,
 * `InvokeDeferredCounterChange` moves the step into the count.
 */
#include "Match3/Requirements/CountedRequirement.h"

#include "Core/Invocation/DeferredInvocation.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

KESTRANE_TYPE(CountedRequirement);
KESTRANE_TYPE(CountedRequirement::Instance);

void CountedRequirement::Describe(Type<CountedRequirement>& type) {
    type.Is<Requirement>();
}

void CountedRequirement::Instance::Describe(Type<Instance>& type) {
    type.Is<Requirement::Instance>();
}

void CountedRequirement::Instance::SetCounter(int value) {
    if (value == _counter) {
        return;
    }
    // The commit takes a step, not a value, so that several changes can be under way and land in any order.
    const int diff = value - _counter;
    DeferredInvocation({this, &Instance::InvokeDeferredCounterChange}, diff)
        .StartAndRelease([&](const InvocationHandle& handle) {
            // Added before anyone is told, so listeners see `IsReaching` and `IsStable` with this
            // change included.
            _counterChangeDiff += diff;
            OnChanging();
            CounterChanging.Raise(value, handle);
        });
}

int CountedRequirement::Instance::RequiredCount() const {
    return static_cast<const CountedRequirement&>(*BaseRequirement()).RequiredCount();
}

bool CountedRequirement::Instance::IsReaching() const {
    // With 10 required, 8 committed and 2 pending this is true; once both land, `IsReached` takes
    // over.
    return !IsReached() && _counter + _counterChangeDiff >= RequiredCount();
}

float CountedRequirement::Instance::NormalizedProgress() const {
    const int required = RequiredCount();
    // Pending changes count, so 8 committed and 1 pending of 10 give 0.9. A goal that requires
    // nothing is complete, which also avoids dividing by zero.
    return required > 0
               ? Math::Clamp01(static_cast<float>(_counter + _counterChangeDiff) / static_cast<float>(required))
               : 1;
}

void CountedRequirement::Instance::InvokeDeferredCounterChange(int diff) {
    // The sum of both fields stays the same, so progress does not jump at the commit. Both are
    // updated before `OnChanged` tells anyone.
    _counterChangeDiff -= diff;
    _counter += diff;
    OnChanged(CalculateModificationType(diff));
}

}
