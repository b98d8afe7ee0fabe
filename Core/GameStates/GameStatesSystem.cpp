/*
 * Keeps the agents in order of loading and raises the event filed under an agent's state.
 */
#include "Core/GameStates/GameStatesSystem.h"

#include "Core/GameStates/GameStatesAgent.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline GameStates {

KESTRANE_TYPE(GameStatesSystem, BaseBehaviour);

std::optional<GameStatesSystem::States> GameStatesSystem::CurrentState() const {
    return _activeAgents.empty() ? std::nullopt : std::optional(_activeAgents.back()->State());
}

void GameStatesSystem::OnAgentLoaded(Ref<GameStatesAgent> agent) {
    // Added before the event, so a listener that asks for CurrentState already gets this agent's
    // state.
    _activeAgents.push_back(agent);
    _loaded.Invoke(agent->State(), agent);
}

void GameStatesSystem::OnAgentActivated(Ref<GameStatesAgent> agent) const {
    _activated.Invoke(agent->State(), agent);
}

void GameStatesSystem::OnAgentUnloaded(Ref<GameStatesAgent> agent) {
    // Removed before the event, so listeners see the state of the newest agent left, or none.
    std::erase(_activeAgents, agent);
    _unLoaded.Invoke(agent->State(), agent);
}

std::string GameStatesExtension::ToAnalyticsId(GameStatesSystem::States state) {
    switch (state) {
        case GameStatesSystem::States::Location: return "location";
        case GameStatesSystem::States::Match3: return "match3";
    }
    // Reached by a value outside the enum; the caller then gets an empty string.
    Log::Error(fmt::format("Invalid analytics value '{}' for States enum.", EnumName(state)));
    return {};
}

}
