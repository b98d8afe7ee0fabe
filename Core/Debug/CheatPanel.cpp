/*
 * Opens, closes and draws the cheat window. A press in the top strip starts a timed routine, which
 * a release stops; if it runs to its end, `Show` picks a category and suspends the game's input.
 * The component's enabled flag doubles as the open state. `Hide` clears it at once but gives input
 * back a frame later. Drawers are kept by category, and `OnGUI` runs those of the active one.
 */
#include "Core/Debug/CheatPanel.h"

#include "Core/Canvases/ScreenController.h"
#include "Engine/DebugGui/Gui.h"
#include "Engine/Input/Input.h"

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(CheatPanel);

void CheatPanel::Describe(Type<CheatPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_activeHeight", &CheatPanel::_activeHeight)
        .Field("_longTapTimeout", &CheatPanel::_longTapTimeout)
        .Field("_referenceResolution", &CheatPanel::_referenceResolution)
        .Method("Show", &CheatPanel::Show)
        .Method("Hide", &CheatPanel::Hide);
}

void CheatPanel::InjectDependencies(DependencyContainer& container) {
    _screen = container.Resolve<ScreenController>();
}

void CheatPanel::Awake() {
    // Subscribed until `OnDestroy`, not just while enabled, since the press that opens the panel
    // comes while it is disabled.
    Input::PointerPressed() += {this, &CheatPanel::OnPointerPressed};
    Input::PointerReleased() += {this, &CheatPanel::OnPointerReleased};
    Hide();
}

void CheatPanel::OnDestroy() {
    Input::PointerPressed() -= {this, &CheatPanel::OnPointerPressed};
    Input::PointerReleased() -= {this, &CheatPanel::OnPointerReleased};
    // Without this, destroying an open panel would leave the game's input suspended.
    Input::SetSuspended(false);
}

void CheatPanel::OnPointerPressed(const Pointer& pointer) {
    // A countdown that is already running keeps a second finger from starting another.
    if (!IsEnabled() && !_longTapRoutine && GetGameObject()->IsActiveInHierarchy() && CanOpenCheats(pointer.position)) {
        _longTapRoutine = StartRoutine(ShowAfterLongTap());
    }
}

Routine CheatPanel::ShowAfterLongTap() {
    // Unscaled time lets the long press work while game time is slowed or stopped.
    co_await WaitForUnscaledSeconds(_longTapTimeout);
    Show();
}

Routine CheatPanel::ResumeInputNextFrame() {
    co_await NextFrame();
    // Reads the state after the wait instead of passing false. If the panel was opened again in
    // the meantime, input stays suspended.
    Input::SetSuspended(IsEnabled());
}

void CheatPanel::AddDrawer(const std::shared_ptr<CheatPanelCategory>& category, const Drawer& drawer) {
    if (category) {
        _drawers[category].push_back(drawer);
    }
}

void CheatPanel::RemoveDrawer(const std::shared_ptr<CheatPanelCategory>& category, const Drawer& drawer) {
    if (std::vector<Drawer>* drawers = _drawers.Find(category)) {
        // Removes one match only, so a drawer added twice needs two removals. The category stays
        // in the map even when its list is empty, and `DrawTabs` then gives it no tab.
        if (const auto found = std::find(drawers->begin(), drawers->end(), drawer); found != drawers->end()) {
            drawers->erase(found);
        }
    }
}

void CheatPanel::Show() {
    if (!Application::Settings().areCheatsAllowed) {
        return;
    }
    // Each opening goes back to the first category; the tab chosen last time is not kept.
    _activeCategory = _drawers.IsEmpty() ? nullptr : _drawers.begin()->first;
    SetEnabled(true);
    ActivityChanged.Raise(true);
    Input::SetSuspended(true);
}

void CheatPanel::Hide() {
    SetEnabled(false);
    ActivityChanged.Raise(false);
    // Or the press that closed the panel would reach the game.
    if (Input::IsSuspended()) {
        StartRoutine(ResumeInputNextFrame());
    }
}

// Comparing sums of width and height gives the same factor in portrait and landscape. With the
// default reference, 2732 + 1536 = 4268, so a 1366x768 screen gives 2134 / 4268 = 0.5.
float CheatPanel::GuiScaleFactor() const {
    return static_cast<float>(Required(_screen).Width() + _screen->Height()) /
           static_cast<float>(_referenceResolution.x + _referenceResolution.y);
}

// y grows upwards, so the strip lies at the top. With a height of 0.1 on a screen 1000 pixels
// high, y has to be above about 900.
bool CheatPanel::CanOpenCheats(Vector2 pointerPosition) const {
    return pointerPosition.y > (1 - _activeHeight) * static_cast<float>(Required(_screen).Height());
}

void CheatPanel::OnGUI() {
    // Sizes are worked out on each call, so they follow a change of resolution. A scale of 0.5
    // gives a bar of 50, a font of 20 and a button padding of 10.
    const float scale = GuiScaleFactor();
    const float barSize = std::trunc(scale * 100);
    GuiSkin& skin = Gui::Skin();
    for (GuiStyle* style : {&skin.label, &skin.button, &skin.textField, &skin.textArea, &skin.toggle}) {
        style->fontSize = static_cast<int>(scale * 40);
    }
    skin.button.padding = std::trunc(scale * 20);
    skin.scrollbarSize = barSize;
    skin.windowPadding = 0;

    const Rect safeArea = _screen->SafeArea();
    const Rect window{safeArea.x + 10, safeArea.y + 10, safeArea.width - 20, safeArea.height - 20};
    Gui::BeginWindow(window);

    Gui::BeginRow();
    Gui::Space(barSize);
    Gui::Label("Cheat Panel", {.height = barSize, .expandWidth = true});
    // Only noted here and acted on after `EndWindow`, so that each begun row, view and window is
    // ended first.
    const bool isClosed = Gui::Button("X", {.width = barSize, .height = barSize});
    Gui::EndRow();

    Gui::BeginRow();
    const float tabsWidth = DrawTabs(barSize + 10);
    // `DrawTabs` has to run before this line: it sets the flag, and the exchange uses it up, so a
    // newly chosen tab starts at its top in the same pass.
    Gui::BeginScrollView({.expandWidth = true, .isScrolledToStart = std::exchange(_isContentScrolledToStart, false)});
    const Rect content{window.x + tabsWidth, window.y, window.width - tabsWidth - barSize, window.height};
    if (const std::vector<Drawer>* drawers = _drawers.Find(_activeCategory)) {
        // A copy, since a drawer may add or remove drawers.
        for (const Drawer& drawer : std::vector(*drawers)) {
            Log::Guard(this, [&] { drawer(content, skin); });
        }
    }
    Gui::FlexibleSpace();
    Gui::EndScrollView();
    Gui::EndRow();
    Gui::EndWindow();

    if (isClosed) {
        Hide();
    }
}

// The margin is added to the widest name and is also the least width, for when there are no
// categories. At a scale of 0.5 the margin is 60, so a name 200 wide gives 260. Categories without
// drawers are measured too, so the column keeps its width when their tabs come and go.
float CheatPanel::DrawTabs(float margin) {
    const GuiStyle style = Gui::Skin().button;
    float width = margin;
    for (const auto& [category, drawers] : _drawers) {
        width = std::max(width, Gui::Measure(category->Name(), style).x + margin);
    }
    Gui::BeginScrollView({.width = width});
    for (const auto& [category, drawers] : _drawers) {
        // The tab already chosen can report true as well, so the last test lets only a real change
        // reset the scrolling.
        if (!drawers.empty() && Gui::Toggle(category == _activeCategory, category->Name(), {.style = style}) &&
            category != _activeCategory) {
            _activeCategory = category;
            _isContentScrolledToStart = true;
        }
    }
    Gui::EndScrollView();
    return width;
}

}
