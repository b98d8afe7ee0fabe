/*
 * Ties a run-time variable to a save group. `Init` registers the component under a key, and `Sync`
 * then passes the group's state on to the derived class, which exchanges its variable's value with
 * it. The variable is looked up through the manager on first use, and the pointer is kept from
 * then on. Injection has to come before both `Init` and `Sync`.
 */
#pragma once

#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Core::Runtime::inline DataVariables {

/// Keeps one variable in its context's save group.
template <class T>
class DataVariableSerializer : public BaseBehaviour,
                               public virtual IInjectable,
                               public virtual IInitable,
                               public ISynchronizable {
public:
    static void Describe(Type<DataVariableSerializer>& type) {
        type.template Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>();
    }

    void InjectDependencies(DependencyContainer& container) override {
        _saveGroup = container.Resolve<SaveGroup>();
        _dataVariablesManager = container.Resolve<DataVariablesManager>();
    }

    void Init() override { _saveGroup->RegisterSynchronizable(GetSerializationKey(), this); }
    void Sync(State& state) override { SyncInternal(state); }

protected:
    // A lookup that gives null is not remembered, so the next call asks the manager again.
    DataVariable<T>& RuntimeVariable() {
        if (!_runtimeVariable) {
            _runtimeVariable = GetVariable(*_dataVariablesManager);
        }
        return Required(_runtimeVariable);
    }

private:
    virtual std::string GetSerializationKey() const = 0;
    virtual std::shared_ptr<DataVariable<T>> GetVariable(DataVariablesManager& manager) const = 0;
    virtual void SyncInternal(State& state) = 0;

    Ref<SaveGroup> _saveGroup;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::shared_ptr<DataVariable<T>> _runtimeVariable;
};

/// Saves a shared variable under its asset's id. False, 0 and "" are left out, and are what a file without the value
/// loads as, whatever the asset's own default.
template <class TAsset, NodeValue T>
class DataVariableSynchronizerShared : public DataVariableSerializer<T> {
public:
    static void Describe(Type<DataVariableSynchronizerShared>& type) {
        type.template Is<DataVariableSerializer<T>>().Field("_variableAsset",
                                                            &DataVariableSynchronizerShared::_variableAsset);
    }

private:
    // The key depends on the asset alone, so two synchronizers of one asset in the same group
    // register under the same key.
    std::string GetSerializationKey() const override { return Required(_variableAsset).GUID(); }

    std::shared_ptr<DataVariable<T>> GetVariable(DataVariablesManager& manager) const override {
        return manager.GetVariableShared<T>(_variableAsset);
    }

    // One path serves saving and loading: the value is copied out, `SyncObject` may replace the
    // copy, and the copy is written back. The `T{}` is what counts as absent. For an int asset
    // with a default of 5, a variable at 0 is left out of the save and loads as 0, not 5. Passing
    // the asset's default instead would change what existing saves without the value load as.
    void SyncInternal(State& state) override {
        T value = this->RuntimeVariable().Variable();
        state.SyncObject("syncedVariable", value, T{}, SyncForms::Plain<T>());
        this->RuntimeVariable().SetVariable(value);
    }

    std::shared_ptr<TAsset> _variableAsset;
};

class DataVariableSynchronizerSharedBool final : public DataVariableSynchronizerShared<DataVariableAssetBool, bool> {};
class DataVariableSynchronizerSharedInt final : public DataVariableSynchronizerShared<DataVariableAssetInt, int> {};
class DataVariableSynchronizerSharedFloat final : public DataVariableSynchronizerShared<DataVariableAssetFloat, float> {
};
class DataVariableSynchronizerSharedString final
    : public DataVariableSynchronizerShared<DataVariableAssetString, std::string> {};

}
