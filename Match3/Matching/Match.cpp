/*
 * Collects the positions of a match along with the chips that stand on them. Each added position
 * is looked up in the grid, so the grid must be injected before the first one is added. Consuming
 * a common match only plays the haptic that the match system names.
 */
#include "Match3/Matching/Match.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/IHapticSystem.h"
#include "Match3/Matching/MatchSystem.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Matching {

KESTRANE_TYPE(Match, Object, IInjectable, IInitable);
KESTRANE_TYPE(MatchCommon, Match);

void Match::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
}

void Match::AddPosition(Vector2Int position) {
    // The position is kept even if no chip is found there, so Chips can be shorter than Positions
    // and the two must not be paired by index.
    _positions.push_back(position);
    if (const Ref<CellComponent> cell = _gridSystem->GetCell(position, true); cell && !cell->IsEmpty()) {
        _chips.push_back(cell->Chip());
    }
}

bool Match::ContainsPosition(Vector2Int position) const {
    return std::ranges::find(_positions, position) != _positions.end();
}

// Positions (1, 2) and (1, 3) give "Match [(1, 2)] [(1, 3)]".
std::string Match::ToString() const {
    std::string text = "Match";
    for (const Vector2Int& position : _positions) {
        text = fmt::format("{} [({}, {})]", text, position.x, position.y);
    }
    return text;
}

void MatchCommon::InjectDependencies(DependencyContainer& container) {
    // The base resolves the grid, without which Init could not add the pivot.
    Match::InjectDependencies(container);
    _hapticSystem = container.Resolve<IHapticSystem>();
    _matchSystem = container.Resolve<MatchSystem>();
}

void MatchCommon::Consume() {
    _hapticSystem->CallHaptic(_matchSystem->CommonMatchHapticType());
}

}
