#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Core.h"
#include "Core/DependencyInjection/IManualObjectActivityHandler.h"
#include "Core/Invocation/DeferredInvocation.h"

namespace Kestrane::Core::Runtime::inline Activity {

/// Switches objects and components by its conditions: on at once, off when every listener is ready.
class ActivityController final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable,
                                 public IManualObjectActivityHandler {
public:
    enum class ConditionsOperand { And, Or };

    static void Describe(Type<ActivityController>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    bool IsHandled(Ref<GameObject> gameObject) override;

    /// The decision, which the objects may not have followed yet.
    bool IsActive() const { return _isActive; }
    void UpdateActivity();

    Event<> Activating;
    Event<> Activated;
    /// A listener delays the deactivation by locking the handle.
    Event<const InvocationHandle&> Deactivating;
    Event<bool> ActivationApplied;

private:
    bool ShouldBeActive() const;
    void SetActive(bool isActive);
    void ApplyActivation(bool isActive);

    bool _controlSelfObject = false;
    std::vector<Ref<GameObject>> _gameObjects;
    std::vector<Ref<Component>> _components;
    ConditionsOperand _operand = ConditionsOperand::And;
    std::vector<ActivityConditionReference> _conditions;

    bool _isActive = false;
    std::shared_ptr<DeferredInvocation> _deactivationInvocation;
};

}
