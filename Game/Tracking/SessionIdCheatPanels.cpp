#include "Game/Tracking/SessionIdCheatPanels.h"

#include "Core/Debug/CheatPanel.h"
#include "Engine/DebugGui/Gui.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(LocationSessionIdCheatPanel);

void LocationSessionIdCheatPanel::Describe(Type<LocationSessionIdCheatPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_category", &LocationSessionIdCheatPanel::_category);
}

void LocationSessionIdCheatPanel::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
    _localSessionManager = container.Resolve<LocalSessionManager>();
}

void LocationSessionIdCheatPanel::OnEnable() {
    _cheatPanel->AddDrawer(_category, {this, &LocationSessionIdCheatPanel::Draw});
}

void LocationSessionIdCheatPanel::OnDisable() {
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &LocationSessionIdCheatPanel::Draw});
    }
}

void LocationSessionIdCheatPanel::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    Gui::Label(fmt::format("Location Session Id: {0}", _localSessionManager->GUID()));
}

KESTRANE_TYPE(Match3SessionIdCheatPanel);

void Match3SessionIdCheatPanel::Describe(Type<Match3SessionIdCheatPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_category", &Match3SessionIdCheatPanel::_category);
}

void Match3SessionIdCheatPanel::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
    _match3SessionIdProvider = container.Resolve<Match3SessionIdProvider>();
}

void Match3SessionIdCheatPanel::OnEnable() {
    _cheatPanel->AddDrawer(_category, {this, &Match3SessionIdCheatPanel::Draw});
}

void Match3SessionIdCheatPanel::OnDisable() {
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &Match3SessionIdCheatPanel::Draw});
    }
}

void Match3SessionIdCheatPanel::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    Gui::Label(fmt::format("Match-3 Session Id: {0}", _match3SessionIdProvider->GUID()));
}

}
