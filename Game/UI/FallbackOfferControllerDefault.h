#pragma once

#include "Core/Inventory/FallbackOfferController.h"
#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline Popups {
class PopupSystem;
}

namespace Kestrane::Game::Runtime::inline UI {

/// The game's offer to a player who cannot pay: a popup, whose scene decides what it sells or grants.
class FallbackOfferControllerDefault final : public FallbackOfferController {
public:
    class InstanceConcrete final : public FallbackOfferController::Instance, public virtual IInjectable {
    public:
        explicit InstanceConcrete(std::shared_ptr<FallbackOfferControllerDefault> asset) : _asset(std::move(asset)) {}

        /// The offer runs on the popup system, so that it outlives its caller.
        void ShowOffer(Action<> onFinish) override;
        Routine ShowOfferRoutine(Action<> onFinish) override;
        void InjectDependencies(DependencyContainer& container) override;

    private:
        std::shared_ptr<FallbackOfferControllerDefault> _asset;
        Ref<PopupSystem> _popupSystem;
    };

    static void Describe(Type<FallbackOfferControllerDefault>& type);

    std::shared_ptr<FallbackOfferController::Instance> CreateInstance(Instantiator& instantiator) override;

private:
    SceneReferencePtr _offerPopup;
};

}
