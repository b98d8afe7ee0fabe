/*
 * Shows the highlight at a cell and plays its clip, or stops the clip and hides it.
 */
#include "Match3/ChipViews/ChipSelectionPresenter.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipSelectionPresenter, BaseBehaviour);

// The cell must not be null. The position is set before activation, so the highlight doesn't
// appear at its previous cell.
void ChipSelectionPresenter::SetEnabled(Ref<CellComponent> cell) {
    GetTransform()->SetPosition(cell->GetTransform()->Position());
    GetGameObject()->SetActive(true);
    GetComponent<ClipPlayer>()->Play();
}

void ChipSelectionPresenter::SetDisabled() {
    GetComponent<ClipPlayer>()->Stop();
    GetGameObject()->SetActive(false);
}

}
