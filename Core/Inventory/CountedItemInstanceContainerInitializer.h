#pragma once

#include "Core/Inventory/CountedItemContainer.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// Makes every listed item's instance in time for the save group to load it, then fills the items' count variables.
class CountedItemInstanceContainerInitializer final : public BaseBehaviour,
                                                      public virtual IInjectable,
                                                      public virtual IInitable {
public:
    static void Describe(Type<CountedItemInstanceContainerInitializer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void OnLoaded();

    std::shared_ptr<CountedItemContainer> _countedItemContainer;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    Ref<DataVariablesManager> _dataVariablesManager;
    Ref<SaveGroup> _saveGroup;
    std::vector<std::shared_ptr<CountedItem::Instance>> _countedItemInstances;
};

}
