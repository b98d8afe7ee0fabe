#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Debug {
class CheatPanel;
class CheatPanelCategory;
}
namespace Kestrane::Engine {
class GuiSkin;
}
namespace Kestrane::Game::Runtime::inline LocalSession {
class LocalSessionManager;
class Match3SessionIdProvider;
}

namespace Kestrane::Game::Runtime::inline Tracking {

/// Shows the play session's id on the cheat panel, so that a tester can find their events.
class LocationSessionIdCheatPanel final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<LocationSessionIdCheatPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
    Ref<LocalSessionManager> _localSessionManager;
};

/// Shows the level scene's id on the cheat panel.
class Match3SessionIdCheatPanel final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<Match3SessionIdCheatPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
    Ref<Match3SessionIdProvider> _match3SessionIdProvider;
};

}
