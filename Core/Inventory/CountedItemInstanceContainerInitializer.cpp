/*
 * Gets the instances of all listed items at Init and holds them until the save group reports that
 * it has loaded. Only then are the counts copied into the count variables, so the variables start
 * from saved values and not from start counts.
 */
#include "Core/Inventory/CountedItemInstanceContainerInitializer.h"

namespace Kestrane::Core::Runtime::inline Inventory {

KESTRANE_TYPE(CountedItemInstanceContainerInitializer);

void CountedItemInstanceContainerInitializer::Describe(Type<CountedItemInstanceContainerInitializer>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field(
        "_countedItemContainer", &CountedItemInstanceContainerInitializer::_countedItemContainer);
}

void CountedItemInstanceContainerInitializer::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
    _saveGroup = container.Resolve<SaveGroup>();
}

void CountedItemInstanceContainerInitializer::Init() {
    for (const std::shared_ptr<CountedItem>& item : Required(_countedItemContainer)) {
        _countedItemInstances.push_back(_countedItemInstanceContainer->GetInstance(item));
    }
    // Subscribed after the loop, so OnLoaded finds the list complete.
    _saveGroup->Loaded += {this, &CountedItemInstanceContainerInitializer::OnLoaded};
}

void CountedItemInstanceContainerInitializer::OnLoaded() {
    // Unsubscribing makes this a one-time step: a later load does not refresh the count variables
    // from here.
    _saveGroup->Loaded -= {this, &CountedItemInstanceContainerInitializer::OnLoaded};
    for (const std::shared_ptr<CountedItem::Instance>& instance : _countedItemInstances) {
        instance->UpdateCountVariable(*_dataVariablesManager);
    }
}

}
