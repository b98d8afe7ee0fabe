#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Renderer;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline Grid {
class GridZoneSystem;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

class ChipPresenter;

/// Has a view's renderers clipped to the current zone, on a board that has zones; one that asks for it is clipped to
/// the whole board on a board without zones.
class ViewDetachedMaterialProvider : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    static void Describe(Type<ViewDetachedMaterialProvider>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() final { InitInternal(); }

    void SetZoneClippingFactor(float factor);
    /// It gets the factor of this moment, and no later one.
    void AddRenderer(Ref<Renderer> renderer);
    void RemoveRenderer(Ref<Renderer> renderer);

protected:
    virtual void InitInternal();

private:
    void OnEnable() override { SetZoneClippingFactor(1); }
    void ApplyToAll(float factor);
    void Apply(const Ref<Renderer>& renderer) const;

    std::string _zoneClippingFactorName = "_ZoneClippingFactor";
    std::vector<Ref<Renderer>> _renderers;
    /// A chip's view: a new chip waits a cell beyond its generator, outside the board, before it falls in.
    bool _isClippedWithoutZones = false;

    Ref<GridZoneSystem> _gridZoneSystem;
    float _currentFactor = 0;
    std::vector<Ref<Renderer>> _renderersCached;
};

/// Lifts the clipping once the view has left its chip, so that it can fly off the board.
class ChipViewDetachedMaterialProvider final : public ViewDetachedMaterialProvider, public virtual IDisposable {
public:
    static void Describe(Type<ChipViewDetachedMaterialProvider>& type);

    void Dispose() override;

private:
    void InitInternal() override;
    void OnPresentingChipChanged(Ref<ChipComponent> newChip, Ref<ChipComponent> previousChip);

    Ref<ChipPresenter> _presenter;
};

}
