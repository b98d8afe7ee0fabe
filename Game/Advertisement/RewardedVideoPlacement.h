#pragma once

#include "Core/Core.h"
#include "Game/Advertisement/Placement.h"

namespace Kestrane::Game::Runtime::inline Advertisement {

class AdsManager;

/// A video that the player chooses to watch for a reward.
class RewardedVideoPlacement : public Placement {
public:
    /// No network is connected, so its video never loads and never earns the reward.
    class RewardedVideoPlacementController : public Controller {
    public:
        using Controller::Controller;

        Routine Load() override;
        bool IsLoaded() const override { return _isLoaded; }
        /// Lasts until the video has closed.
        virtual Routine Show(Action<> rewardReceived);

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
