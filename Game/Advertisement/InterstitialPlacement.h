#pragma once

#include "Core/Core.h"
#include "Game/Advertisement/Placement.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

class AdsManager;

/// A full-screen ad between two things that the player does.
class InterstitialPlacement : public Placement {
public:
    /// No network is connected, so its ad never loads.
    class InterstitialPlacementController : public Controller {
    public:
        using Controller::Controller;

        Routine Load() override;
        bool IsLoaded() const override { return _isLoaded; }
        /// Lasts until the ad has closed.
        virtual Routine Show();

    protected:
        void InjectDependenciesInternal(DependencyContainer& container) override;
        void InitInternal() override;

        bool _isLoaded = false;

    private:
        Ref<AdsManager> _adsManager;
    };

    std::shared_ptr<Controller> CreateController(Instantiator& instantiator) override;
};

}
