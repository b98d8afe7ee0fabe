/*
 * Ties a cell's impact event to a highlight animation while the component is enabled, with every
 * impact giving the same response.
 */
#include "Match3/Cell/CellExplosionHighlightPresenter.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline Cell {

KESTRANE_TYPE(CellExplosionHighlightPresenter);

void CellExplosionHighlightPresenter::Describe(Type<CellExplosionHighlightPresenter>& type) {
    type.Is<BaseBehaviour>()
        .Field("_cell", &CellExplosionHighlightPresenter::_cell)
        .Field("_animation", &CellExplosionHighlightPresenter::_animation);
}

void CellExplosionHighlightPresenter::OnEnable() {
    // Paired with the removal in `OnDisable`, so an enable after a disable leaves one subscription
    // and one impact starts the animation once.
    _cell->Impacted += {this, &CellExplosionHighlightPresenter::OnImpacted};
}

void CellExplosionHighlightPresenter::OnDisable() {
    _animation->Stop();
    _cell->Impacted -= {this, &CellExplosionHighlightPresenter::OnImpacted};
}

void CellExplosionHighlightPresenter::OnImpacted(Ref<CellComponent> /*cell*/, Ref<ChipComponent> /*chip*/,
                                                 const std::shared_ptr<ImpactType>& /*type*/, int /*id*/) {
    // The arguments go unused: neither the impact's type nor an emptied slot changes what is
    // played.
    _animation->Play(SimpleAnimationType::Show);
}

}
