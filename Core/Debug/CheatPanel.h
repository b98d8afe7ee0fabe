#pragma once

#include "Core/Core.h"
#include "Core/Debug/CheatPanelCategory.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline Canvases {
class ScreenController;
}

namespace Kestrane::Engine {
class GuiSkin;
struct Pointer;
}

namespace Kestrane::Core::Runtime::inline Debug {

/// The debug window: a tab for each category, and the drawers of the chosen one. While it is up the game gets no
/// touches. When cheats are allowed, a long press at the top of the screen opens it.
class CheatPanel final : public BaseBehaviour, public virtual IInjectable {
public:
    /// Lays out its own controls, given the content area.
    using Drawer = Action<const Rect&, const GuiSkin&>;

    static void Describe(Type<CheatPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;

    /// A drawer without a category has no tab, and is ignored.
    void AddDrawer(const std::shared_ptr<CheatPanelCategory>& category, const Drawer& drawer);
    void RemoveDrawer(const std::shared_ptr<CheatPanelCategory>& category, const Drawer& drawer);

    /// Does nothing unless cheats are allowed.
    void Show();
    void Hide();

    float ActiveHeight() const { return _activeHeight; }
    float GuiScaleFactor() const;
    /// Whether a press there, in pixels from the bottom left, may open the panel.
    bool CanOpenCheats(Vector2 pointerPosition) const;

    Event<bool> ActivityChanged;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnPointerPressed(const Pointer& pointer);
    void OnPointerReleased(const Pointer& /*pointer*/) { _longTapRoutine.Stop(); }
    Routine ShowAfterLongTap();
    Routine ResumeInputNextFrame();

    void OnGUI() override;
    /// Returns the width of their column.
    float DrawTabs(float margin);

    float _activeHeight = 0.1F;
    float _longTapTimeout = 1;
    Vector2Int _referenceResolution{2732, 1536};

    std::shared_ptr<ScreenController> _screen;
    OrderedMap<std::shared_ptr<CheatPanelCategory>, std::vector<Drawer>> _drawers;
    std::shared_ptr<CheatPanelCategory> _activeCategory;
    bool _isContentScrolledToStart = false;
    RoutineHandle _longTapRoutine;
};

}
