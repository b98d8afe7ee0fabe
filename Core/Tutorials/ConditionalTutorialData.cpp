/*
 * Decides whether a tutorial is still due and remembers the finished ones. An instance asks the
 * synchronizer about its data asset first and its own condition second; completing it adds the
 * asset's GUID to the synchronizer's list. `Init` registers the synchronizer with the save group,
 * and the list passes through `Sync`.
 */
#include "Core/Tutorials/ConditionalTutorialData.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Tutorials {

void ConditionalTutorialData::Describe(Type<ConditionalTutorialData>& type) {
    type.Is<BaseScriptableObject>().Field("_tutorialTemplate", &ConditionalTutorialData::_tutorialTemplate);
}

void ConditionalTutorialDataInstance::InjectDependenciesInternal(DependencyContainer& container) {
    _conditionalTutorialDataSynchronizer = container.Resolve<ConditionalTutorialDataSynchronizer>();
}

bool ConditionalTutorialDataInstance::IsActual() const {
    // Completion is tested first, so the kind's own condition is not evaluated for a finished
    // tutorial.
    return !_conditionalTutorialDataSynchronizer->IsDataCompleted(*_baseData) && IsActualInternal();
}

void ConditionalTutorialDataInstance::Complete() {
    _conditionalTutorialDataSynchronizer->SetDataCompleted(*_baseData);
}

KESTRANE_TYPE(ConditionalTutorialDataInstanceContainer, ScriptableInstanceContainer<ConditionalTutorialData::Instance>);
KESTRANE_TYPE(ConditionalTutorialDataSynchronizer, BaseBehaviour, IInjectable, IInitable, ISynchronizable);

void ConditionalTutorialDataSynchronizer::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
}

void ConditionalTutorialDataSynchronizer::Init() {
    _saveGroup->RegisterSynchronizable("ConditionalTutorialDataSynchronizer", this);
}

void ConditionalTutorialDataSynchronizer::Sync(State& state) {
    // The list holds asset GUIDs, so completion belongs to the data asset and is shared by its
    // instances.
    state.SyncStringList("CompletedDataIds", _completedDataIds, true);
}

bool ConditionalTutorialDataSynchronizer::IsDataCompleted(const ConditionalTutorialData& data) const {
    return std::ranges::find(_completedDataIds, data.GUID()) != _completedDataIds.end();
}

void ConditionalTutorialDataSynchronizer::SetDataCompleted(const ConditionalTutorialData& data) {
    // Completing a tutorial twice leaves one entry, so repeats do not lengthen the saved list.
    if (!IsDataCompleted(data)) {
        _completedDataIds.push_back(data.GUID());
    }
}

}
