/*
 * Declares a destabilizer that counts the marked animator states now running, and the state
 * behaviour that feeds the count. Every change goes through SetCounter, so that the events always
 * match what IsStable returns. The field is held busy from the first entry until the count is back
 * at 0.
 */
#pragma once

#include "Core/Core.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"

namespace Kestrane::Engine {
class Animator;
}
namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

/// Keeps the field busy while its object's animator is in any state that carries a `FieldDestabilizingAnimatorState`.
class AnimatorFieldDestabilizer final : public BaseBehaviour,
                                        public virtual IFieldDestabilizer,
                                        public virtual IDisposable,
                                        public virtual IInjectable {
public:
    static void Describe(Type<AnimatorFieldDestabilizer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    // Resetting through SetCounter raises Stabilized if a state was still counted, so listeners do
    // not wait for an exit.
    void Dispose() override { ResetStabilizationCounter(); }

    bool IsStable() const override { return _counter == 0; }
    std::string GetDebugStateDescription() const override;

    // Counted rather than flagged, since one marked state may be entered before another is left:
    // 1, 2, 1 keeps the field busy throughout.
    void OnDestabilizingStateEntered() { SetCounter(_counter + 1); }
    /// A state may still be left after a reset, hence the floor.
    void OnDestabilizingStateExited() { SetCounter(std::max(_counter - 1, 0)); }
    void ResetStabilizationCounter() { SetCounter(0); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCounter(int counter);

    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    // Never below 0; 0 means stable.
    int _counter = 0;
};

// Holds no data of its own, since the count lives in the component found on the animator's object.
class FieldDestabilizingAnimatorState final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}
