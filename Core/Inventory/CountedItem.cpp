/*
 * Keeps the player's count of an item within its limits, saves it and announces its changes. The
 * item asset supplies the limits, and its instance holds the number. Reading for the first time,
 * spending, receiving and syncing all end in SetCount, which clamps the value and raises
 * CountChanged. Injection must come before Init, because Init registers the instance with the save
 * group that injection resolves.
 */
#include "Core/Inventory/CountedItem.h"

#include "Core/Inventory/ProductPack.h"
#include "Core/Localization/LocalizationKey.h"
#include "Core/TransformLookup/TransformLookupId.h"
#include "Engine/Rendering/Sprite.h"

namespace Kestrane::Core::Runtime::inline Inventory {
namespace {

// Takes 64 bits so that callers can pass a sum that an int cannot hold. The result fits an int
// because MaxCount is one.
int ClampedCount(std::int64_t count, const CountedItem& item) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, item.MaxCount()));
}

}

KESTRANE_TYPE(CountedItem);
KESTRANE_TYPE(CountedItemInstance);
KESTRANE_TYPE(CountedItemInstanceContainer, ScriptableInstanceContainer<CountedItem::Instance>);

void CountedItemInstance::Describe(Type<CountedItemInstance>& type) {
    type.Is<IInjectable, ISynchronizable, IInitable>().Property("Item", &CountedItemInstance::Item);
}

int CountedItemInstance::Count() {
    if (_count == Unset) {
        SetCount(ClampedCount(_item->StartCount(), *_item));
    }
    return _count;
}

void CountedItemInstance::SetCount(int value) {
    if (value != _count) {
        // The count is stored before the event goes out, so a handler that calls Count reads the
        // new value and does not set the start count again.
        const int previous = std::exchange(_count, ClampedCount(value, *_item));
        CountChanged.Raise(_count, previous);
    }
}

int CountedItemInstance::FillPercent() {
    // Rounds down: 199 of 200 gives 99, so only a full count gives 100, which IsFull relies on.
    return static_cast<int>(std::int64_t{Count()} * 100 / _item->MaxCount());
}

bool CountedItemInstance::TrySpend(int quantity) {
    if (!IsSpendingPossible(quantity)) {
        return false;
    }
    // A negative quantity adds. With a count of 5, spending -2147483648 gives 2147483653, which is
    // cut to the largest int here and then to the item's maximum in SetCount.
    SetCount(
        static_cast<int>(std::min<std::int64_t>(std::int64_t{Count()} - quantity, std::numeric_limits<int>::max())));
    return true;
}

void CountedItemInstance::Receive(int quantity) {
    // Clamping before SetCount compares keeps a full item quiet: at 100 of 100, receiving 5 gives
    // 100 again and raises nothing.
    SetCount(ClampedCount(std::int64_t{Count()} + quantity, *_item));
}

void CountedItemInstance::UpdateCountVariable(DataVariablesManager& manager) {
    if (const auto variable = manager.GetVariableShared<int>(_item->CountVariableAsset())) {
        variable->SetVariable(Count());
    }
}

void CountedItemInstance::SyncInternal(State& state) {
    int count = Count();
    state.SyncInt("count", count);
    // Does nothing if SyncInt left the count as it was. A different count is clamped to the item's
    // present maximum and announced.
    SetCount(count);
}

void CountedItemInstance::InjectInternal(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
}

void CountedItemInstance::InitInternal() {
    _saveGroup->RegisterSynchronizable(_item->Id(), this);
}

void CountedItem::Describe(Type<CountedItem>& type) {
    // Two field names differ from their members: "_id" fills _itemId, and "_name" fills
    // _displayName.
    type.Is<BaseScriptableObject, IInstanceFactory<Instance>>()
        .Field("_id", &CountedItem::_itemId)
        .Field("_startCount", &CountedItem::_startCount)
        .Field("_maxCount", &CountedItem::_maxCount)
        .Field("_icon", &CountedItem::_icon)
        .Field("_countVariableAsset", &CountedItem::_countVariableAsset)
        .Field("_defaultProductPack", &CountedItem::_defaultProductPack)
        .Field("_transformId", &CountedItem::_transformId)
        .Field("_name", &CountedItem::_displayName)
        .Field("_nameKey", &CountedItem::_nameKey);
}

std::shared_ptr<ProductPack> CountedItem::DefaultProductPack() const {
    return _defaultProductPack.IsSet() ? Assets::Load<ProductPack>(_defaultProductPack.Key()) : nullptr;
}

void CountedItem::SetDefaultProductPack(const std::shared_ptr<ProductPack>& pack) {
    _defaultProductPack = AssetReference<ProductPack>(pack ? pack->GUID() : "");
}

void CountedItem::OnAfterDeserialize() {
    // FillPercent divides by the maximum, and std::clamp needs an upper bound that is not below 0.
    if (_maxCount < 1) {
        throw ContentError("The _maxCount of the item '" + Name() + "' must be at least 1.");
    }
}

std::shared_ptr<CountedItem::Instance> CountedItem::CreateInstanceInternal(Instantiator& instantiator) {
    return instantiator.InstantiateObject(std::make_shared<Instance>(Shared(this)));
}

}
