/*
 * Two state actions that hand out an item on entering their state and finish within the same call.
 * Each looks up the item's instance in the injected container and works out the amount from the
 * item's maximum and the instance's count.
 */
#include "Game/VisualScripting/CountedItemStateActions.h"

#include "Core/Inventory/CountedItem.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(GiveCountedItemStateAction);
KESTRANE_TYPE(MaximizeCountedItemStateAction);

void GiveCountedItemStateAction::Describe(Type<GiveCountedItemStateAction>& type) {
    type.Is<StateAction, IInjectable>()
        .Field("item", &GiveCountedItemStateAction::_item)
        .Field("count", &GiveCountedItemStateAction::_count);
}

void GiveCountedItemStateAction::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void GiveCountedItemStateAction::OnEnter() {
    // The maximum belongs to the item and the current count to its instance, so both are needed.
    const std::shared_ptr<CountedItem::Instance> instance = _countedItemInstanceContainer->GetInstance(_item);
    instance->Receive(std::min(_count, _item->MaxCount() - instance->Count()));
    Finish();
}

void MaximizeCountedItemStateAction::Describe(Type<MaximizeCountedItemStateAction>& type) {
    type.Is<StateAction, IInjectable>().Field("item", &MaximizeCountedItemStateAction::_item);
}

void MaximizeCountedItemStateAction::InjectDependencies(DependencyContainer& container) {
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
}

void MaximizeCountedItemStateAction::OnEnter() {
    const std::shared_ptr<CountedItem::Instance> instance = _countedItemInstanceContainer->GetInstance(_item);
    // With a maximum of 5 and a count of 3, two are received; at 5 or more, nothing is.
    if (const int missing = _item->MaxCount() - instance->Count(); missing > 0) {
        instance->Receive(missing);
    }
    // Outside the check, so an item that is already full does not hold up the state machine.
    Finish();
}

}
