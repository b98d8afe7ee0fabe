/*
 * Draws the memory section of the cheat panel and applies clicks at once. Injection resolves the
 * two systems and registers `Draw` with the panel, which calls it back. No state is kept here:
 * each label is built from what the systems report during that pass.
 */
#include "Core/MemoryManagement/MemoryManagementCheatDrawer.h"

#include "Engine/DebugGui/Gui.h"

namespace Kestrane::Core::Runtime::inline MemoryManagement {

KESTRANE_TYPE(MemoryManagementCheatDrawer);

void MemoryManagementCheatDrawer::Describe(Type<MemoryManagementCheatDrawer>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_category", &MemoryManagementCheatDrawer::_category);
}

void MemoryManagementCheatDrawer::InjectDependencies(DependencyContainer& container) {
    _loadingSystem = container.Resolve<LoadingSystem>();
    _lowMemoryNotificationSystem = container.Resolve<LowMemoryNotificationSystem>();
    // Registered last, so both systems are already in place whenever the panel draws.
    container.Resolve<CheatPanel>()->AddDrawer(_category, {this, &MemoryManagementCheatDrawer::Draw});
}

void MemoryManagementCheatDrawer::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    // Leaves a gap one label line high, then draws a button with the state in its title. It
    // returns whether the button was clicked; changing the state is up to the caller.
    const auto drawSwitch = [](const std::string& title, bool isEnabled) {
        Gui::Space(Gui::Measure(" ", Gui::Skin().label).y);
        return Gui::Button(title + (isEnabled ? ": Enabled" : ": Disabled"));
    };
    LowMemoryNotificationSystem::ICheatApi& memory = *_lowMemoryNotificationSystem;

    if (Gui::Button("Memory Warning Severity: " + EnumName(memory.GetMemoryWarningSeverity()))) {
        // The label above was built before this step, so the new severity shows at the next draw.
        memory.IncrementMemoryWarningSeverity();
    }
    if (Gui::Button("Trigger Low Memory Warning")) {
        memory.TriggerLowMemoryWarning();
    }
    // The switch shows the opposite of the lock: unlocked reads as "Enabled", and clicking it then
    // locks the device's signals out.
    if (drawSwitch("Memory Warning Notifications", !memory.IsLowMemoryWarningLocked())) {
        memory.SetLowMemoryWarningLocked(!memory.IsLowMemoryWarningLocked());
    }
    if (drawSwitch("[LoadingSystem] Scene Loading Optimizations", _loadingSystem->IsLoadingOptimizationEnabled())) {
        _loadingSystem->SetLoadingOptimizationEnabled(!_loadingSystem->IsLoadingOptimizationEnabled());
    }
}

}
