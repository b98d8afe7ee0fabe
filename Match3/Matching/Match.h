/*
 * Defines what a match holds and leaves to its subclasses what consuming it does. The constructor
 * only stores the pivot and priority. Dependencies come next, and then Init adds the pivot as a
 * position, which needs the injected grid.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class IHapticSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline Matching {

/// Chips that could be chained, as a search found them. Once initialised, its pivot is its first position.
class Match : public Object, public virtual IInjectable, public virtual IInitable {
public:
    Match(Vector2Int pivot, int priority) : _pivot(pivot), _priority(priority) {}

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override { AddPosition(_pivot); }

    Vector2Int Pivot() const { return _pivot; }
    // Changes the pivot alone: the positions and chips gathered so far stay as they are, and the
    // new pivot is not added to them.
    void SetPivot(Vector2Int pivot) { _pivot = pivot; }
    int Priority() const { return _priority; }
    const std::vector<Vector2Int>& Positions() const { return _positions; }
    // Counts positions, not chips.
    int Count() const { return static_cast<int>(_positions.size()); }
    /// Only those in the current zone.
    const std::vector<Ref<ChipComponent>>& Chips() const { return _chips; }

    // Does not check for duplicates. A caller that may meet a position twice can ask
    // ContainsPosition first, which searches the whole list.
    void AddPosition(Vector2Int position);
    bool ContainsPosition(Vector2Int position) const;
    virtual void Consume() = 0;

    std::string ToString() const override;

private:
    Ref<GridSystem> _gridSystem;
    Vector2Int _pivot;
    int _priority;
    std::vector<Vector2Int> _positions;
    // Filled as positions are added and not refreshed, so it shows the chips that stood there at
    // that time.
    std::vector<Ref<ChipComponent>> _chips;
};

using MatchPtr = std::shared_ptr<Match>;
/// An empty one accepts every match.
using MatchValidator = Delegate<bool(const Match&)>;

class MatchCommon final : public Match {
public:
    using Match::Match;

    void InjectDependencies(DependencyContainer& container) override;
    void Consume() override;

private:
    Ref<IHapticSystem> _hapticSystem;
    Ref<MatchSystem> _matchSystem;
};

}
