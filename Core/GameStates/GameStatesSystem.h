/*
 * Declares a registry of agents with four events per state: loading, loaded, activated and
 * unloaded. StartLoadingState raises the first, and agents raise the others through private
 * methods open to them by friendship. Listeners register for one state and hear of that state
 * alone.
 */
#pragma once

#include "Core/Core.h"
#include "Core/General/EventDictionary.h"

namespace Kestrane::Core::Runtime::inline GameStates {

// Declared ahead because the agent's header includes this one.
class GameStatesAgent;

/// Knows whether the player is in the rooms or in a level, from the agents of the scenes that are there.
class GameStatesSystem final : public BaseBehaviour {
public:
    enum class States { Location = 1, Match3 = 2 };
    using AgentListener = Action<Ref<GameStatesAgent>>;

    /// That of the newest agent.
    std::optional<States> CurrentState() const;
    // Tells the listeners and no more: CurrentState stays as it was until an agent is loaded or
    // unloaded.
    void StartLoadingState(States state) const { _loading.Invoke(state); }

    void AddStateLoadingListener(States state, const Action<>& listener) { _loading.Add(state, listener); }
    void RemoveStateLoadingListener(States state, const Action<>& listener) { _loading.Remove(state, listener); }
    void AddStateLoadedListener(States state, const AgentListener& listener) { _loaded.Add(state, listener); }
    void RemoveStateLoadedListener(States state, const AgentListener& listener) { _loaded.Remove(state, listener); }
    void AddStateActivatedListener(States state, const AgentListener& listener) { _activated.Add(state, listener); }
    void RemoveStateActivatedListener(States state, const AgentListener& listener) {
        _activated.Remove(state, listener);
    }
    void AddStateUnLoadedListener(States state, const AgentListener& listener) { _unLoaded.Add(state, listener); }
    void RemoveStateUnLoadedListener(States state, const AgentListener& listener) { _unLoaded.Remove(state, listener); }

private:
    friend class GameStatesAgent;

    void OnAgentLoaded(Ref<GameStatesAgent> agent);
    void OnAgentActivated(Ref<GameStatesAgent> agent) const;
    void OnAgentUnloaded(Ref<GameStatesAgent> agent);

    // In order of loading, with the newest last. Activation does not reorder it.
    std::vector<Ref<GameStatesAgent>> _activeAgents;
    // Carries no agent, unlike the three events below.
    EventDictionary<States> _loading;
    EventDictionary<States, Ref<GameStatesAgent>> _loaded;
    EventDictionary<States, Ref<GameStatesAgent>> _activated;
    EventDictionary<States, Ref<GameStatesAgent>> _unLoaded;
};

// Gives a state its fixed text for analytics.
class GameStatesExtension {
public:
    static std::string ToAnalyticsId(GameStatesSystem::States state);
};

}
