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

/// Shows a session's id on the cheat panel, so that a tester can find their events.
class SessionIdCheatPanel : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SessionIdCheatPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    /// The line to show, as "Name: id".
    virtual std::string Line() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const Rect& area, const GuiSkin& skin);

    std::shared_ptr<CheatPanelCategory> _category;
    Ref<CheatPanel> _cheatPanel;
};

/// The play session's id.
class LocationSessionIdCheatPanel final : public SessionIdCheatPanel {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    std::string Line() const override;

    Ref<LocalSessionManager> _localSessionManager;
};

/// The level scene's id.
class Match3SessionIdCheatPanel final : public SessionIdCheatPanel {
public:
    void InjectDependencies(DependencyContainer& container) override;

private:
    std::string Line() const override;

    Ref<Match3SessionIdProvider> _match3SessionIdProvider;
};

}
