#pragma once

#include "Core/Core.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Instance/ScriptableInstanceContainer.h"
#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Engine {
class Sprite;
}

namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationKey;
}

namespace Kestrane::Core::Runtime::inline TransformLookup {
class TransformLookupId;
}

namespace Kestrane::Core::Runtime::inline Inventory {

class CountedItem;
class ProductPack;

/// How many of one item the player holds: always from 0 to the item's maximum, and saved under the item's id.
class CountedItemInstance : public Object,
                            public virtual IInjectable,
                            public ISynchronizable,
                            public virtual IInitable {
public:
    static void Describe(Type<CountedItemInstance>& type);

    explicit CountedItemInstance(std::shared_ptr<CountedItem> item) : _item(std::move(item)) {}

    const std::shared_ptr<CountedItem>& Item() const { return _item; }
    /// The first read takes the item's start count, which is announced as a change from -1.
    int Count();
    /// A value that clamps back to the current count is announced all the same.
    void SetCount(int value);
    int FillPercent();
    bool IsFull() { return FillPercent() == 100; }

    bool IsSpendingPossible(int quantity) { return Count() >= quantity; }
    /// Changes nothing, and returns false, when there are too few.
    virtual bool TrySpend(int quantity);
    void Receive(int quantity);
    /// Copies the count into the item's count variable, if it has one. Nothing does so by itself.
    void UpdateCountVariable(DataVariablesManager& manager);

    void InjectDependencies(DependencyContainer& container) override { InjectInternal(container); }
    void Sync(State& state) override { SyncInternal(state); }
    void Init() override { InitInternal(); }

    /// The new count and the previous one.
    Event<int, int> CountChanged;

protected:
    virtual void SyncInternal(State& state);
    virtual void InjectInternal(DependencyContainer& container);
    virtual void InitInternal();

private:
    static constexpr int Unset = -1;

    std::shared_ptr<CountedItem> _item;
    int _count = Unset;
    Ref<SaveGroup> _saveGroup;
};

/// Something that the player holds a number of: a currency, or moves.
class CountedItem : public BaseScriptableObject, public IInstanceFactory<CountedItemInstance> {
public:
    using Instance = CountedItemInstance;

    static void Describe(Type<CountedItem>& type);

    /// The key of its record in the save file. The asset's own id is `GUID`.
    const std::string& Id() const { return _itemId; }
    int StartCount() const { return _startCount; }
    int MaxCount() const { return _maxCount; }
    const std::shared_ptr<Sprite>& Icon() const { return _icon; }
    const std::shared_ptr<DataVariableAssetInt>& CountVariableAsset() const { return _countVariableAsset; }
    /// Loads the pack if need be: its rewards usually point back at this item.
    std::shared_ptr<ProductPack> DefaultProductPack() const;
    void SetDefaultProductPack(const std::shared_ptr<ProductPack>& pack);
    /// Where its counter is shown.
    const std::shared_ptr<TransformLookupId>& TransformId() const { return _transformId; }
    /// `Name` is the asset's.
    const std::string& DisplayName() const { return _displayName; }
    const std::shared_ptr<LocalizationKey>& NameKey() const { return _nameKey; }

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override {
        return CreateInstanceInternal(instantiator);
    }
    void OnAfterDeserialize() override;

protected:
    virtual std::shared_ptr<Instance> CreateInstanceInternal(Instantiator& instantiator);

private:
    std::string _itemId;
    int _startCount = 0;
    int _maxCount = 1;
    std::shared_ptr<Sprite> _icon;
    std::shared_ptr<DataVariableAssetInt> _countVariableAsset;
    AssetReference<ProductPack> _defaultProductPack;
    std::shared_ptr<TransformLookupId> _transformId;
    std::string _displayName;
    std::shared_ptr<LocalizationKey> _nameKey;
};

class CountedItemInstanceContainer final : public ScriptableInstanceContainer<CountedItem::Instance> {};

}
