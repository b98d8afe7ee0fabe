#pragma once

#include "Core/Core.h"
#include "Core/ResourceLoading/IAssetHandle.h"

namespace Kestrane::Core::Runtime::inline ResourceLoading {
class AssetManager;
}
namespace Kestrane::Core::Runtime::inline SceneLoading {
class SceneAssetsDatabase;
}
namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Game::Runtime::inline Widgets {

/// A tooltip that a button opens, and that closes itself once its animation has played out. Of a linked group, only
/// one is open at a time; a second tap closes it.
class TooltipPresenter final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<TooltipPresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;

    void ShowTooltip();
    void CloseTooltip();

    bool IsTooltipShown() const { return static_cast<bool>(_tooltip); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowRoutine();

    std::vector<Ref<TooltipPresenter>> _linkedPresenters;
    Ref<RectTransform> _container;
    AssetReference<GameObject> _tooltipPrefab;
    Ref<Button> _button;
    std::string _endStateName = "Ended";

    Ref<AssetManager> _assetManager;
    Ref<Instantiator> _instantiator;
    std::shared_ptr<SceneAssetsDatabase> _sceneAssetsDatabase;
    Ref<GameObject> _tooltip;
    AssetHandlePtr<GameObject> _tooltipPrefabHandle;
    RoutineHandle _showRoutine;
    /// From the start of a show to its end; a show that ends within its start never reads as running.
    bool _isShowing = false;
};

}
