/*
 * Splits an ad spot into its data, the placement, and a controller that does the loading for it.
 * Each kind of placement builds its own kind of controller, which keeps the placement it was made
 * for and reads the name and ad unit from it.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

class Placement;

/// Loads and shows the ads of one placement. This is where an advertisement network would be connected.
class PlacementController : public Object,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable {
public:
    explicit PlacementController(std::shared_ptr<Placement> placement) : _basePlacement(std::move(placement)) {}

    const std::shared_ptr<Placement>& GetPlacement() const { return _basePlacement; }
    const std::string& ADUnitId() const;
    const std::string& PlacementName() const;

    // The three public steps forward to protected hooks that do nothing by default, so a subclass
    // overrides only the hooks it needs.
    void InjectDependencies(DependencyContainer& container) override { InjectDependenciesInternal(container); }
    void Init() override { InitInternal(); }
    void Dispose() override { DisposeInternal(); }

    virtual Routine Load() = 0;
    virtual bool IsLoaded() const = 0;

protected:
    virtual void InjectDependenciesInternal(DependencyContainer& /*container*/) {}
    virtual void InitInternal() {}
    virtual void DisposeInternal() {}

private:
    // Shared, so the placement lives at least as long as its controller.
    std::shared_ptr<Placement> _basePlacement;
};

/// A place in the game at which an ad may be shown.
class Placement : public BaseScriptableObject {
public:
    using Controller = PlacementController;

    static void Describe(Type<Placement>& type);

    const std::string& PlacementName() const { return _placementName; }
    const std::string& ADUnitId() const { return _adUnitIdAndroid; }

    virtual std::shared_ptr<Controller> CreateController(Instantiator& instantiator) = 0;

private:
    std::string _adUnitIdIos;
    std::string _adUnitIdAndroid;
    std::string _placementName;
};

}
