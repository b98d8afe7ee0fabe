/*
 * Writes a fixed, authored value into a variable found by its asset. `Init` picks the instance's
 * own variable or the shared one and keeps the pointer, so `Set` needs no lookup. Injection has to
 * come before `Init`. Until `Init` has run, or if the manager gave null, `Set` does nothing.
 */
#pragma once

#include "Core/DataVariables/DataVariablesManager.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// Lets a button, an animation event or a state machine write an authored value into a variable, by calling "Set".
template <class TAsset, class TSerializedType>
class SetVariableActionBase : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<SetVariableActionBase>& type) {
        type.template Is<BaseBehaviour, IInjectable, IInitable>()
            .Field("_instanceId", &SetVariableActionBase::_instanceId)
            .Field("_variable", &SetVariableActionBase::_variable)
            .Field("_value", &SetVariableActionBase::_value)
            .Method("Set", &SetVariableActionBase::Set);
    }

    void InjectDependencies(DependencyContainer& container) override {
        _manager = container.Resolve<DataVariablesManager>();
    }

    // The instance id is read only here, so a change to it afterwards has no effect on `Set`. A
    // reference that is set but has an empty id gives null from the manager. It does not fall back
    // to the shared variable.
    void Init() override {
        _runtimeVariable = _instanceId ? _manager->GetVariableInstanced<TSerializedType>(_instanceId, _variable)
                                       : _manager->GetVariableShared<TSerializedType>(_variable);
    }

    virtual void Set() {
        if (_runtimeVariable) {
            _runtimeVariable->SetVariable(_value);
        }
    }

protected:
    // Lets a derived class that overrides `Set` read the authored value but not change it.
    const TSerializedType& Value() const { return _value; }

private:
    /// When set, the variable is that instance's own.
    Ref<InstanceId> _instanceId;
    std::shared_ptr<TAsset> _variable;
    TSerializedType _value{};
    Ref<DataVariablesManager> _manager;
    std::shared_ptr<DataVariable<TSerializedType>> _runtimeVariable;
};

class SetVariableActionBool final : public SetVariableActionBase<DataVariableAssetBool, bool> {};
class SetVariableActionInt final : public SetVariableActionBase<DataVariableAssetInt, int> {};
class SetVariableActionFloat final : public SetVariableActionBase<DataVariableAssetFloat, float> {};
class SetVariableActionDouble final : public SetVariableActionBase<DataVariableAssetDouble, double> {};
class SetVariableActionString final : public SetVariableActionBase<DataVariableAssetString, std::string> {};
class SetVariableActionGameObject final : public SetVariableActionBase<DataVariableAssetGameObject, Ref<GameObject>> {};

}
