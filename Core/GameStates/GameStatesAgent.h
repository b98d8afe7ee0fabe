/*
 * Declares the behaviour that stands for a scene in the game states system. It carries a state and
 * an instantiator, which listeners can read from the agent they are handed.
 */
#pragma once

#include "Core/GameStates/GameStatesSystem.h"

namespace Kestrane::Core::Runtime::inline GameStates {

/// Says which state of the game its scene is.
class GameStatesAgent final : public BaseBehaviour,
                              public virtual IInjectable,
                              public virtual IInitable,
                              public virtual IDisposable {
public:
    static void Describe(Type<GameStatesAgent>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    GameStatesSystem::States State() const { return _state; }
    /// That of the agent's scene.
    const std::shared_ptr<Instantiator>& GetInstantiator() const { return _instantiator; }
    // Replaces the instantiator that InjectDependencies resolved; a later injection would
    // overwrite it again.
    void SetInstantiator(std::shared_ptr<Instantiator> instantiator) { _instantiator = std::move(instantiator); }

private:
    void OnEnable() override;

    // Applies unless the serialized field sets another state.
    GameStatesSystem::States _state = GameStatesSystem::States::Location;
    Ref<GameStatesSystem> _gameStatesSystem;
    std::shared_ptr<Instantiator> _instantiator;
};

}
