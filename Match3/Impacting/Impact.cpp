/*
 * Moves one hit through its states and reports each move. `Begin`, `Perform` and `Cancel` store
 * the new state first, then raise the matching event and call the cell last, so listeners already
 * read the new state and run before the cell reacts.
 */
#include "Match3/Impacting/Impact.h"

#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

KESTRANE_TYPE(Impact, Object, IDisposable);

namespace {

std::shared_ptr<Impact> SelfOf(Impact& impact) {
    return std::static_pointer_cast<Impact>(impact.shared_from_this());
}

}

void Impact::Begin() {
    // The cell may drop its last reference to the impact while it is told.
    const std::shared_ptr<Impact> self = SelfOf(*this);
    _state = ExecutionState::Began;
    Begining.Raise(self);
    _cell->BeginImpact(self);
}

void Impact::Perform() {
    const std::shared_ptr<Impact> self = SelfOf(*this);
    if (_state == ExecutionState::Cancelled) {
        throw InvalidOperationError("Called Perform() right after Cancel()");
    }
    // A hit performed without `Begin` still goes through it, so the cell hears of a beginning
    // before the performing.
    if (_state != ExecutionState::Began) {
        Begin();
    }
    _state = ExecutionState::Performed;
    Performing.Raise(self);
    _cell->PerformImpact(self);
}

void Impact::Cancel() {
    const std::shared_ptr<Impact> self = SelfOf(*this);
    if (_state == ExecutionState::Cancelled) {
        Log::Warning("Cancelling already cancelled impact. Skipping..");
        return;
    }
    // Read before the state is overwritten; it tells the cell whether there is a beginning to
    // undo.
    const bool hasBegun = _state != ExecutionState::Undefined;
    _state = ExecutionState::Cancelled;
    Cancelling.Raise(self);
    _cell->CancelImpact(self, hasBegun);
}

void Impact::Dispose() {
    Begining.Clear();
    Performing.Clear();
    Cancelling.Clear();
    _state = ExecutionState::Cancelled;
}

}
