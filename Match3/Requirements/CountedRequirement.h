#pragma once

#include "Core/Core.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Match3::Runtime::inline Requirements {

/// A requirement that is reached at a count.
class CountedRequirement : public Requirement {
public:
    class Instance;

    static void Describe(Type<CountedRequirement>& type);

    virtual int RequiredCount() const = 0;
};

/// Its counter's changes are announced first, and committed when everyone who asked to delay them has let go.
class CountedRequirement::Instance : public Requirement::Instance {
public:
    using CounterChangeDelegate = Action<int, const InvocationHandle&>;

    static void Describe(Type<Instance>& type);

    /// The new value, and the handle that holds the commit back.
    Event<int, const InvocationHandle&> CounterChanging;

    /// The committed count.
    int Counter() const { return _counter; }
    /// Announces the step from the committed count to `value`.
    void SetCounter(int value);
    /// The sum of the announced changes that are not committed yet.
    int CounterChangeDiff() const { return _counterChangeDiff; }
    void SetCounterChangeDiff(int diff) { _counterChangeDiff = diff; }
    virtual int RequiredCount() const;

    void SetReached() override { SetCounter(RequiredCount()); }
    bool IsReaching() const override;
    bool IsReached() const override { return _counter >= RequiredCount(); }
    bool IsStable() const override { return _counterChangeDiff == 0; }
    float NormalizedProgress() const override;

protected:
    explicit Instance(std::shared_ptr<CountedRequirement> requirement)
        : Requirement::Instance(std::move(requirement)) {}

    virtual ModificationType CalculateModificationType(int /*diff*/) const { return ModificationType::Changed; }

private:
    void InvokeDeferredCounterChange(int diff);

    int _counter = 0;
    int _counterChangeDiff = 0;
};

}
