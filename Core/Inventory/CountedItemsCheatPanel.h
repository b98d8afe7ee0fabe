/*
 * Declares the panel's drawer and the state that must outlast a single draw: the search text, the
 * item instances, and the skins and label widths kept for each item. Injection fills the
 * references, Init uses them to register the drawer, and drawing relies on both.
 */
#pragma once

#include "Core/Debug/CheatPanel.h"
#include "Core/Inventory/CountedItemContainer.h"
#include "Engine/DebugGui/GuiSkin.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// A cheat-panel drawer in which a tester searches the items and sets their counts.
class CountedItemsCheatPanel final : public BaseBehaviour,
                                     public virtual IInjectable,
                                     public virtual IInitable,
                                     public virtual IDisposable {
public:
    static void Describe(Type<CountedItemsCheatPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    void DrawCheatGUICountedItem(const Rect& area, const GuiSkin& skin);

private:
    void DrawItem(CountedItem::Instance& instance, const GuiSkin& skin);
    void DrawItemLabel(const std::shared_ptr<CountedItem>& item, const GuiStyle& style);

    std::shared_ptr<CheatPanelCategory> _category;
    float _horizontalSpace = 10;
    // The step of both buttons in a row. It may be negative, which swaps what they do.
    int _cheatIncrement = 1;

    Ref<CheatPanel> _cheatPanel;
    CountedItemList _countedItems;
    Ref<CountedItemInstanceContainer> _countedItemInstanceContainer;
    Ref<DataVariablesManager> _dataVariablesManager;
    std::vector<std::shared_ptr<CountedItem::Instance>> _countedItemsInstance;
    std::string _cheatPanelSearch;
    OrderedMap<std::shared_ptr<CountedItem>, GuiSkin> _skins;
    // The widest value sets the width of every label, so an entry affects the other rows as well.
    OrderedMap<std::shared_ptr<CountedItem>, float> _labelsWidth;
};

}
