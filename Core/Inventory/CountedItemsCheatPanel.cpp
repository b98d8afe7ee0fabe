/*
 * Draws a search box and one row for each matching item, with a text field and two buttons that
 * change its count. Init registers the drawer and collects the instances, and Dispose removes the
 * drawer again. Each edit goes through Receive or TrySpend, so the item's limits hold here too,
 * and then the row refreshes the item's count variable. Row skins and label widths are kept
 * between draws.
 */
#include "Core/Inventory/CountedItemsCheatPanel.h"

#include "Engine/DebugGui/Gui.h"
#include "Engine/Strings/Format.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"

namespace Kestrane::Core::Runtime::inline Inventory {
namespace {

// Works on a copy, so the caller's skin stays as it is. The height is taken before the loop
// changes the button's font: a font size of 20 gives rows 30 high with text of size 18.
GuiSkin ItemRowSkin(GuiSkin skin) {
    const int height = skin.button.fontSize * 3 / 2;
    for (GuiStyle* style : {&skin.label, &skin.textField, &skin.button}) {
        style->fontSize = height * 3 / 5;
        style->fixedHeight = static_cast<float>(height);
    }
    return skin;
}

/// Returns whether the text asked for another count.
bool ApplyTypedCount(CountedItem::Instance& instance, const std::string& text) {
    const std::optional<int> typed = TryParse<int>(text);
    // Text that is not an int counts as no difference. The subtraction is done in 64 bits, as a
    // typed -2147483648 with a count of 5 differs by -2147483653, which the range check below
    // keeps from TrySpend.
    const std::int64_t difference = typed ? std::int64_t{*typed} - instance.Count() : 0;
    if (difference > 0) {
        instance.Receive(static_cast<int>(difference));
    } else if (difference < 0 && std::in_range<int>(-difference)) {
        // A typed -5 with a count of 50 asks to spend 55, which is refused, so the count stays at
        // 50.
        instance.TrySpend(static_cast<int>(-difference));
    }
    return difference != 0;
}

}

KESTRANE_TYPE(CountedItemsCheatPanel);

void CountedItemsCheatPanel::Describe(Type<CountedItemsCheatPanel>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_category", &CountedItemsCheatPanel::_category)
        .Field("_horizontalSpace", &CountedItemsCheatPanel::_horizontalSpace)
        .Field("_cheatIncrement", &CountedItemsCheatPanel::_cheatIncrement);
}

void CountedItemsCheatPanel::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
    _countedItems = container.Resolve<CountedItemList>();
    _countedItemInstanceContainer = container.Resolve<CountedItemInstanceContainer>();
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
}

void CountedItemsCheatPanel::Init() {
    _cheatPanel->AddDrawer(_category, {this, &CountedItemsCheatPanel::DrawCheatGUICountedItem});
    for (const std::shared_ptr<CountedItem>& item : _countedItems) {
        _countedItemsInstance.push_back(_countedItemInstanceContainer->GetInstance(item));
    }
}

void CountedItemsCheatPanel::Dispose() {
    // Without injection there is no panel to remove the drawer from.
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &CountedItemsCheatPanel::DrawCheatGUICountedItem});
    }
}

void CountedItemsCheatPanel::DrawCheatGUICountedItem(const Rect& /*area*/, const GuiSkin& skin) {
    constexpr const char* SearchCaption = "Search: ";
    constexpr float SearchMinWidth = 400;
    Gui::BeginRow();
    Gui::Label(SearchCaption, {.width = Gui::Measure(SearchCaption, skin.button).x});
    _cheatPanelSearch =
        Gui::TextArea(_cheatPanelSearch, {.style = skin.button, .minWidth = SearchMinWidth, .expandWidth = true});
    Gui::EndRow();

    const std::string search = Utf8::ToLower(_cheatPanelSearch);
    for (const std::shared_ptr<CountedItem::Instance>& instance : _countedItemsInstance) {
        // The search ignores case and looks at the Id, while the row shows the asset's Name. An
        // empty search matches every item.
        if (Strings::Contains(Utf8::ToLower(instance->Item()->Id()), search)) {
            // The skin is made for an item's first row and then reused, so later changes to the
            // panel's skin do not reach it.
            _skins.TryAdd(instance->Item(), ItemRowSkin(skin));
            DrawItem(*instance, _skins.At(instance->Item()));
        }
    }
}

void CountedItemsCheatPanel::DrawItem(CountedItem::Instance& instance, const GuiSkin& skin) {
    Gui::BeginRow({.expandWidth = true});
    DrawItemLabel(instance.Item(), skin.label);
    bool isChanged = ApplyTypedCount(
        instance, Gui::TextField(ToText(instance.Count()), {.style = skin.textField, .expandWidth = true}));
    // An increment of 5 labels the buttons +5 and -5. With -5 the signs swap, and so do the
    // effects, since receiving -5 lowers the count and spending -5 raises it.
    if (Gui::Button(Format("{0:+#;-#;}", _cheatIncrement), {.style = skin.button})) {
        instance.Receive(_cheatIncrement);
        isChanged = true;
    }
    if (Gui::Button(Format("{0:-#;+#;}", _cheatIncrement), {.style = skin.button})) {
        // Spending is all or nothing: with a count of 3 and an increment of 5, the count stays at
        // 3.
        instance.TrySpend(_cheatIncrement);
        isChanged = true;
    }
    if (isChanged) {
        instance.UpdateCountVariable(*_dataVariablesManager);
    }
    Gui::EndRow();
}

void CountedItemsCheatPanel::DrawItemLabel(const std::shared_ptr<CountedItem>& item, const GuiStyle& style) {
    // Every label is as wide as the widest, so that the rows line up. The image is as wide as the text is high.
    const Vector2 textSize = Gui::Measure(item->Name(), style);
    // Text 80 wide and 18 high with a space of 10 needs 108. Widths of items hidden by the search
    // stay in the map, so the column does not shrink while filtering.
    _labelsWidth.Set(item, textSize.x + textSize.y + _horizontalSpace);
    Gui::Label(item->Name(), {.style = style, .width = std::ranges::max(_labelsWidth.Values()), .hasImage = true});
}

}
