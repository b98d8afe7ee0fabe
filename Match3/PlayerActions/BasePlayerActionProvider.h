/*
 * Registers a provider with the collector in Init, takes it out in Dispose, and answers type
 * queries from the template argument. Both steps use the collector that InjectDependencies
 * resolves, so injection has to come first. The chip variant adds the grid for its subclasses.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/PlayerActions/IPlayerActionProvider.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {

/// A provider that the collector knows of from its initialisation to its disposal.
template <class TSupportedPlayerAction>
class BasePlayerActionProvider : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public virtual IDisposable,
                                 public IPlayerActionProvider {
public:
    static void Describe(Type<BasePlayerActionProvider>& type) {
        type.template Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IPlayerActionProvider>();
    }

    void InjectDependencies(DependencyContainer& container) override {
        _playerActionCollector = container.Resolve<PlayerActionCollector>();
        _instantiator = container.Resolve<Instantiator>();
    }

    void Init() override { Required(_playerActionCollector).RegisterPlayerActionProvider(this); }
    void Dispose() override { Required(_playerActionCollector).UnregisterPlayerActionProvider(this); }

    bool IsPlayerActionTypeSupported(const TypeInfo& type) const override {
        // The direction matters: a provider of a derived action answers a request for its base
        // type, but a provider of the base does not answer a request for the derived one. The
        // collector casts what it gathers to the requested type and relies on this.
        return TypeOf<TSupportedPlayerAction>().IsAssignableTo(type);
    }

protected:
    // Usable only after injection, as the pointer is dereferenced unchecked.
    Instantiator& GetInstantiator() const { return *_instantiator; }

private:
    std::shared_ptr<PlayerActionCollector> _playerActionCollector;
    std::shared_ptr<Instantiator> _instantiator;
};

template <class T>
class BaseChipPlayerActionProvider : public BasePlayerActionProvider<T> {
public:
    static void Describe(Type<BaseChipPlayerActionProvider>& type) { type.template Is<BasePlayerActionProvider<T>>(); }

    void InjectDependencies(DependencyContainer& container) override {
        // The base resolves the collector and the instantiator, so without this call Init would
        // have nothing to register with.
        BasePlayerActionProvider<T>::InjectDependencies(container);
        _gridSystem = container.Resolve<GridSystem>();
    }

protected:
    GridSystem& GetGridSystem() const { return *_gridSystem; }

private:
    Ref<GridSystem> _gridSystem;
};

}
