/*
 * Splits a tutorial into an asset with the authored data and an instance that judges whether it is
 * due. The instance keeps no completion flag of its own: it reads and writes completion through
 * the synchronizer, keyed by the asset. Injection must therefore come before `IsActual` and
 * `Complete`.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Instance/IInstanceFactory.h"
#include "Core/Instance/ScriptableInstanceContainer.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline Tutorials {

// Named ahead, because the data class needs the instance type for its factory base and its alias.
class ConditionalTutorialDataInstance;
class ConditionalTutorialDataSynchronizer;

/// A tutorial that is shown once, when its condition holds. Each kind makes an instance that knows the condition.
class ConditionalTutorialData : public BaseScriptableObject, public IInstanceFactory<ConditionalTutorialDataInstance> {
public:
    using Instance = ConditionalTutorialDataInstance;

    static void Describe(Type<ConditionalTutorialData>& type);

    // Only a reference to the template; whoever shows the tutorial has to load it.
    const AssetReference<GameObject>& TutorialTemplate() const { return _tutorialTemplate; }

private:
    AssetReference<GameObject> _tutorialTemplate;
};

class ConditionalTutorialDataInstance : public Object, public virtual IInjectable {
public:
    explicit ConditionalTutorialDataInstance(std::shared_ptr<ConditionalTutorialData> baseData)
        : _baseData(std::move(baseData)) {}

    // Final, so a kind can extend injection only through the hook below. An override of the hook
    // that leaves out the base call leaves the synchronizer unset.
    void InjectDependencies(DependencyContainer& container) final { InjectDependenciesInternal(container); }

    const AssetReference<GameObject>& TutorialTemplate() const { return _baseData->TutorialTemplate(); }
    /// It has not been completed, and its condition holds.
    bool IsActual() const;
    // From then on `IsActual` is false for other instances of the same asset too.
    void Complete();

protected:
    /// A kind that needs more services resolves them here, after calling this one.
    virtual void InjectDependenciesInternal(DependencyContainer& container);
    // The condition alone; `IsActual` calls it only while the tutorial is not completed.
    virtual bool IsActualInternal() const = 0;

private:
    // Shared ownership keeps the asset alive for the instance, whose `TutorialTemplate` returns a
    // reference into it.
    std::shared_ptr<ConditionalTutorialData> _baseData;
    Ref<ConditionalTutorialDataSynchronizer> _conditionalTutorialDataSynchronizer;
};

class ConditionalTutorialDataInstanceContainer final
    : public ScriptableInstanceContainer<ConditionalTutorialData::Instance> {};

/// Saves which tutorials have been completed.
class ConditionalTutorialDataSynchronizer final : public BaseBehaviour,
                                                  public virtual IInjectable,
                                                  public virtual IInitable,
                                                  public ISynchronizable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

    bool IsDataCompleted(const ConditionalTutorialData& data) const;
    void SetDataCompleted(const ConditionalTutorialData& data);

private:
    Ref<SaveGroup> _saveGroup;
    // `SetDataCompleted` appends at the end and skips an id that is already there.
    std::vector<std::string> _completedDataIds;
};

}
