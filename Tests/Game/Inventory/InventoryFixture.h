/*
 * Supplies the inventory view tests with a small bag of assets and the bound services that work on
 * them. The constructor writes the bag as content, then binds the save group, synchronizer,
 * instance containers and localization, so a derived fixture or test can create views at once. Bag
 * fetches an asset by its name, while Held and SetCoinVariable change the live counts that views
 * show.
 */
#pragma once

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Core/Inventory/CountedItemContainer.h"
#include "Core/Inventory/CountedItemSynchronizer.h"
#include "Core/Inventory/ProductPack.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

/// Coins, which have a count variable, gems, packs of them, and the services that their views resolve.
class InventoryViewTest : public ContextTest {
protected:
    InventoryViewTest() {
        // A reference such as "#Coins" points inside this bag; from elsewhere the same asset is
        // "Bag#Coins". Only coins have a count variable. The two packs list the same rewards in
        // opposite order, and "Free" has no price, which the pack tests rely on.
        WriteContent("Bag.assets.json", R"({
            "En": {"type": "Locale", "id": "bag.en", "_localCode": "en"},
            "Locales": {"type": "LocaleContainer", "id": "bag.locales", "_objects": ["#En"]},
            "CoinName": {"type": "LocalizationKey", "id": "bag.coin-name", "_localization": [["#En", "Coins"]]},
            "CoinCount": {"type": "DataVariableAssetInt", "id": "bag.coin-count"},
            "Coins": {"type": "CountedItem", "id": "bag.coins", "_id": "coin", "_startCount": 1, "_maxCount": 200,
                      "_countVariableAsset": "#CoinCount", "_nameKey": "#CoinName", "_icon": "Art/Board/CellLight"},
            "GemName": {"type": "LocalizationKey", "id": "bag.gem-name", "_localization": [["#En", "Gems"]]},
            "Gems": {"type": "CountedItem", "id": "bag.gems", "_id": "gem", "_maxCount": 100, "_nameKey": "#GemName"},
            "Items": {"type": "CountedItemContainer", "id": "bag.items", "_objects": ["#Coins", "#Gems"]},
            "TenCoins": {"type": "Reward", "id": "bag.ten-coins", "_item": "#Coins", "_count": 10},
            "TwoGems": {"type": "Reward", "id": "bag.two-gems", "_item": "#Gems", "_count": 2},
            "GemCost": {"type": "Price", "id": "bag.gem-cost", "_item": "#Gems", "_count": 3},
            "Paid": {"type": "ProductPack", "id": "bag.paid", "_rewards": ["#TenCoins", "#TwoGems"], "_price": "#GemCost"},
            "Free": {"type": "ProductPack", "id": "bag.free", "_rewards": ["#TwoGems", "#TenCoins"]}})");
        Bind(Spawn(R"({"active": false, "components": [{"type": "SaveGroup"}]})")->GetComponent<SaveGroup>());
        // The inner Bind runs first and returns what it bound, so the item collection is itself
        // bound and also feeds the synchronizer.
        Bind<ISynchronizer<std::shared_ptr<CountedItem>>>(
            std::make_shared<CountedItemSynchronizer>(Bind(Bag<CountedItemContainer>("Items")->GetAssets())));
        variables = BindNewComponent<DataVariablesManager>();
        items = BindNewComponent<CountedItemInstanceContainer>();
        BindNewComponent<RewardInstanceContainer>();
        packs = BindNewComponent<ProductPackInstanceContainer>();
        const Ref<LocalizationSystem> localization =
            Spawn(R"({"active": false, "components": [{"type": "LocalizationSystem", "_languages": "Bag#Locales"}]})")
                ->GetComponent<LocalizationSystem>();
        // The language is chosen before the system is bound, so a view that resolves it can
        // already turn the name keys into "Coins" and "Gems".
        localization->ChangeLocalization(Bag<Locale>("En"));
        Bind(localization);
    }

    template <class T>
    static std::shared_ptr<T> Bag(const std::string& name) {
        return Assets::Load<T>("Bag#" + name);
    }

    // Changes the coin count through its data variable, the way a view sees it change from outside
    // the inventory.
    void SetCoinVariable(int value) const {
        variables->GetVariableShared<int>(Bag<DataVariableAssetInt>("CoinCount"))->SetVariable(value);
    }

    // Gives the live instance that views also follow, so SetCount on it reaches them. The name
    // must be that of an item in the bag.
    CountedItem::Instance& Held(const std::string& name) const { return *items->GetInstance(Bag<CountedItem>(name)); }

    Ref<DataVariablesManager> variables;
    Ref<CountedItemInstanceContainer> items;
    Ref<ProductPackInstanceContainer> packs;
};

}
