/*
 * Adds a line with a session's id to the cheat panel while the component is enabled. The base
 * class handles the drawer and asks the virtual Line for the text, so a subclass supplies just the
 * source of the id and the wording. Injection must come before OnEnable, which uses the panel
 * without a test.
 */
#include "Game/Tracking/SessionIdCheatPanels.h"

#include "Core/Debug/CheatPanel.h"
#include "Engine/DebugGui/Gui.h"
#include "Game/LocalSession/LocalSessionManager.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"

#include <fmt/format.h>

namespace Kestrane::Game::Runtime::inline Tracking {

KESTRANE_TYPE(SessionIdCheatPanel);

void SessionIdCheatPanel::Describe(Type<SessionIdCheatPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_category", &SessionIdCheatPanel::_category);
}

void SessionIdCheatPanel::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
}

void SessionIdCheatPanel::OnEnable() {
    _cheatPanel->AddDrawer(_category, {this, &SessionIdCheatPanel::Draw});
}

void SessionIdCheatPanel::OnDisable() {
    // The panel can be an empty reference here, for instance when injection never ran. Category
    // and callback repeat those of OnEnable, so that the same drawer is taken off.
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &SessionIdCheatPanel::Draw});
    }
}

void SessionIdCheatPanel::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    // Line runs again at each draw, so a changed id shows without registering anew.
    Gui::Label(Line());
}

KESTRANE_TYPE(LocationSessionIdCheatPanel, SessionIdCheatPanel);

void LocationSessionIdCheatPanel::InjectDependencies(DependencyContainer& container) {
    // The base call fills _cheatPanel; without it OnEnable would have no panel to add to.
    SessionIdCheatPanel::InjectDependencies(container);
    _localSessionManager = container.Resolve<LocalSessionManager>();
}

std::string LocationSessionIdCheatPanel::Line() const {
    return fmt::format("Location Session Id: {0}", _localSessionManager->GUID());
}

KESTRANE_TYPE(Match3SessionIdCheatPanel, SessionIdCheatPanel);

void Match3SessionIdCheatPanel::InjectDependencies(DependencyContainer& container) {
    SessionIdCheatPanel::InjectDependencies(container);
    _match3SessionIdProvider = container.Resolve<Match3SessionIdProvider>();
}

std::string Match3SessionIdCheatPanel::Line() const {
    return fmt::format("Match-3 Session Id: {0}", _match3SessionIdProvider->GUID());
}

}
