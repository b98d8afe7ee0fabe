/*
 * Listens for the moment the field comes to rest and then looks through the grid's cells for
 * impacts that are still scheduled. The handler is registered while the component is enabled, so
 * both systems must have been injected before OnEnable runs. Nothing on the board is changed; a
 * hit ends in a log warning.
 */
#include "Match3/Grid/GridSystemStabilizationVerifier.h"

#include "Match3/FieldStabilization/FieldStabilizationOrder.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"

namespace Kestrane::Match3::Runtime::inline Grid {

KESTRANE_TYPE(GridSystemStabilizationVerifier);

void GridSystemStabilizationVerifier::Describe(Type<GridSystemStabilizationVerifier>& type) {
    // The order is bound by its field name, so renaming the string cuts it off from stored data.
    type.Is<BaseBehaviour, IInjectable>().Field("_stabilizationOrder",
                                                &GridSystemStabilizationVerifier::_stabilizationOrder);
}

void GridSystemStabilizationVerifier::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
}

void GridSystemStabilizationVerifier::OnEnable() {
    _fieldStabilizationSystem->AddStabilizationHandler({this, &GridSystemStabilizationVerifier::OnFieldStabilized},
                                                       _stabilizationOrder);
}

void GridSystemStabilizationVerifier::OnDisable() {
    // Has to name the same object and method as OnEnable, since that pair is what identifies the
    // handler.
    _fieldStabilizationSystem->RemoveStabilizationHandler({this, &GridSystemStabilizationVerifier::OnFieldStabilized});
}

void GridSystemStabilizationVerifier::OnFieldStabilized() {
    // Cells() leaves out holes, so each handle can be dereferenced without a test. The search ends
    // at the first hit, so there is one warning per stabilization however many cells are affected.
    if (std::ranges::any_of(_gridSystem->Cells(), [](const auto& cell) { return !cell->ScheduledImpacts().empty(); })) {
        Log::Warning("Strange behaviour, on field stabilized there are several scheduled impacts! Put breakpoint here!",
                     this);
    }
}

}
