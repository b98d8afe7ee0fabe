/*
 * Declares a cheat panel drawer that remembers, from one draw to the next, how deep the user has
 * gone into a scene.
 */
#pragma once

#include "Core/Debug/CheatPanel.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// Browses the open scenes, and switches their objects on and off.
class SceneDebugCheatDrawer final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<SceneDebugCheatDrawer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

private:
    void Draw(const Rect& area, const GuiSkin& skin);
    void DrawObjectRow(const Ref<Transform>& object);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
    // Null while the list of scenes is shown. `_selectedObject` counts only when this is set; a
    // null object then means the scene's roots.
    Ref<Scene> _selectedScene;
    Ref<Transform> _selectedObject;
};

}
