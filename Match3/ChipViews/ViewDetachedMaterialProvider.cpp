/*
 * Writes a clipping factor into the property blocks of a view's renderers, where 1 clips and 0
 * lifts the clipping. Init starts from 0, enabling asks for 1, and the chip variant then switches
 * the factor as its presenter gains or loses a chip. Requests pass through SetZoneClippingFactor,
 * which drops them on boards where clipping doesn't apply.
 */
#include "Match3/ChipViews/ViewDetachedMaterialProvider.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridZoneSystem.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ViewDetachedMaterialProvider);
KESTRANE_TYPE(ChipViewDetachedMaterialProvider);

void ViewDetachedMaterialProvider::Describe(Type<ViewDetachedMaterialProvider>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>()
        .Field("_zoneClippingFactorName", &ViewDetachedMaterialProvider::_zoneClippingFactorName)
        .Field("_renderers", &ViewDetachedMaterialProvider::_renderers)
        .Field("_isClippedWithoutZones", &ViewDetachedMaterialProvider::_isClippedWithoutZones)
        .Method("SetZoneClippingFactor", &ViewDetachedMaterialProvider::SetZoneClippingFactor);
}

void ViewDetachedMaterialProvider::InjectDependencies(DependencyContainer& container) {
    _gridZoneSystem = container.Resolve<GridZoneSystem>();
}

void ViewDetachedMaterialProvider::InitInternal() {
    // Starting from the authored list makes AddRenderer treat those renderers as already known.
    _renderersCached = _renderers;
    // Goes past the zone check, so the renderers get a defined 0 even on a board without zones.
    ApplyToAll(0);
}

void ViewDetachedMaterialProvider::SetZoneClippingFactor(float factor) {
    // The zone system is empty until injection, so an earlier OnEnable changes nothing.
    if (_gridZoneSystem && (_gridZoneSystem->HasZones() || _isClippedWithoutZones)) {
        ApplyToAll(factor);
    }
}

void ViewDetachedMaterialProvider::AddRenderer(Ref<Renderer> renderer) {
    // A renderer added twice is kept once, and the second call doesn't write the factor again.
    if (std::ranges::find(_renderersCached, renderer) == _renderersCached.end()) {
        _renderersCached.push_back(renderer);
        Apply(renderer);
    }
}

void ViewDetachedMaterialProvider::RemoveRenderer(Ref<Renderer> renderer) {
    std::erase(_renderersCached, renderer);
}

void ViewDetachedMaterialProvider::ApplyToAll(float factor) {
    _currentFactor = factor;
    for (const auto& renderer : _renderers) {
        Apply(renderer);
    }
}

void ViewDetachedMaterialProvider::Apply(const Ref<Renderer>& renderer) const {
    if (renderer) {
        // Starts from the renderer's present block, so its other properties survive the write.
        MaterialPropertyBlock block = renderer->GetPropertyBlock();
        block.SetFloat(_zoneClippingFactorName, _currentFactor);
        renderer->SetPropertyBlock(std::move(block));
    }
}

void ChipViewDetachedMaterialProvider::Describe(Type<ChipViewDetachedMaterialProvider>& type) {
    type.Is<ViewDetachedMaterialProvider, IDisposable>().Field("_presenter",
                                                               &ChipViewDetachedMaterialProvider::_presenter);
}

void ChipViewDetachedMaterialProvider::InitInternal() {
    ViewDetachedMaterialProvider::InitInternal();
    if (_presenter) {
        _presenter->PresentingChipChanged += {this, &ChipViewDetachedMaterialProvider::OnPresentingChipChanged};
    }
}

void ChipViewDetachedMaterialProvider::Dispose() {
    if (_presenter) {
        _presenter->PresentingChipChanged -= {this, &ChipViewDetachedMaterialProvider::OnPresentingChipChanged};
    }
}

void ChipViewDetachedMaterialProvider::OnPresentingChipChanged(Ref<ChipComponent> newChip,
                                                               Ref<ChipComponent> previousChip) {
    // Swapping one chip for another leaves the factor alone; from none to a chip gives 1, from a
    // chip to none gives 0.
    if (newChip.IsEmpty() != previousChip.IsEmpty()) {
        SetZoneClippingFactor(newChip.IsEmpty() ? 0 : 1);
    }
}

}
