#pragma once

#include "Core/Debug/CheatPanel.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/SceneLoading/LoadingSystem.h"

namespace Kestrane::Core::Runtime::inline MemoryManagement {

/// Lets a tester raise and lock memory warnings, and switch the scene loader's optimisations.
class MemoryManagementCheatDrawer final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<MemoryManagementCheatDrawer>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Draw(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<LoadingSystem> _loadingSystem;
    Ref<LowMemoryNotificationSystem::ICheatApi> _lowMemoryNotificationSystem;
};

}
