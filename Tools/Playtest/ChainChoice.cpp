#include "Tools/Playtest/ChainChoice.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Cell/CellTouchController.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipTagsComponent.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Requirements/ChipCleanupRequirement.h"
#include "Match3/Requirements/ChipRequirement.h"
#include "Match3/Requirements/IGoalsSystem.h"

#include <set>

namespace Kestrane::Playtest {
namespace {

using namespace Match3::Runtime;

// Chains of these lengths leave a bomb behind, and from the third level on a plus; at least that many hits earn a
// star.
constexpr std::size_t BombLength = 7;
constexpr std::size_t PlusLength = 9;
constexpr int StarHits = 7;
constexpr int PlusLevel = 2;
// Chains tried from each first cell: enough to find the long ones in a big patch of one colour, and each start gets
// its share, so that the cells searched first do not starve the others.
constexpr int SearchBudget = 6'000;
constexpr std::size_t LongestChain = 16;

/// What a hit on a cell is worth towards the goals still open: a chip that a goal still needs, one that holds such a
/// chip, one under a goal chip that must fall (each brings it a step nearer its exit), any other. A goal chip that
/// must fall is all that is left to do once no other chip is wanted, and then the few cells under it are worth most.
/// Spending a bomb or a plus is worth a little, since what it hits is counted anyway.
constexpr int WantedWorth = 10;
constexpr int InsideWantedWorth = 3;
constexpr int UnderWantedWorth = 20;
constexpr int UnderWantedAloneWorth = 30;
constexpr int PlainWorth = 1;
constexpr int SpecialWorth = 2;
/// What a chain that leaves a bomb or a plus behind is worth besides its hits: much while the goals need many chips,
/// little near the end, when long chains of the wrong colour would win over the short ones that the goals need. A
/// goal that clears every chip of a kind counts as needing `ClearingNeed`.
constexpr int BombMadeWorthMost = 12;
constexpr int PlusMadeWorthMost = 20;
constexpr int BombMadeNeedPerWorth = 4;
constexpr int PlusMadeNeedPerWorth = 3;
constexpr int ClearingNeed = 10;
constexpr int StarWorth = 3;
/// A hit on a chip that a goal wants cleared from the board, or that only a blast can take: there are few, and each
/// is worth the trouble of making a bomb or a plus first. Then for each one within reach of the bomb or plus that a
/// chain leaves behind.
constexpr int BlastTargetWorth = 30;
constexpr int BlastTargetInReachWorth = 15;

struct Spot {
    Ref<CellComponent> cell;
    Ref<ChipComponent> chip;
    bool isTouchable = false;
    bool isColor = false;
    bool isBomb = false;
    bool isPlus = false;
    bool isMultiplier = false;
    /// The open goal that collects the chip itself, if any, as its place among `Search::_stillWanted`.
    int goal = -1;
    /// What a hit is worth besides counting for that goal.
    int worth = PlainWorth;
    bool isBlastTarget = false;
    /// The blast targets that a bomb, or a plus, left behind here would reach.
    int blastTargetsNearby = 0;
    int blastTargetsInLine = 0;
    /// The touchable cells next to this one that a finger can move to from here, in the order they are tried.
    std::vector<int> steps;
    /// What a chain through this cell hits: what its bomb or plus blows up, and itself.
    std::vector<int> hits;
    bool isOnPath = false;
    /// Whether it can follow the chain's first chip, once asked: 0 no, 1 yes, -1 not yet asked.
    int matchesFirst = -1;
    /// The last judgement that counted a hit on it.
    int judged = 0;
};

bool HasTagNamed(const ChipTagSet& tags, std::string_view name) {
    return std::ranges::any_of(tags, [name](const ChipTagPtr& tag) { return tag && tag->Name() == name; });
}

class Search {
public:
    Search(const GridSystem& grid, const MatchSystem& matchSystem, int levelIndex)
        : _grid(grid), _matchSystem(matchSystem), _levelIndex(levelIndex) {}

    std::vector<Vector2Int> Run() {
        ReadBoard();
        // Bottom row first, each row from the left.
        for (int start = 0; start < std::ssize(_spots); ++start) {
            if (_spots[start] && _spots[start]->isTouchable && _spots[start]->isColor) {
                for (std::optional<Spot>& spot : _spots) {
                    if (spot) {
                        spot->matchesFirst = -1;
                    }
                }
                _path = {start};
                _spots[start]->isOnPath = true;
                _multipliers = _spots[start]->isMultiplier ? 1 : 0;
                _budget = SearchBudget;
                Extend();
                _spots[start]->isOnPath = false;
            }
        }
        std::vector<Vector2Int> best;
        for (const int at : _best) {
            best.push_back(PositionOf(at));
        }
        return best;
    }

private:
    int IndexOf(Vector2Int position) const {
        return _grid.IsInBounds(position) ? position.y * _grid.Width() + position.x : -1;
    }
    Vector2Int PositionOf(int index) const { return {index % _grid.Width(), index / _grid.Width()}; }
    /// The spot at that place: empty off the board, and where no chip on screen stands.
    Spot* Find(Vector2Int position) {
        const int index = IndexOf(position);
        return index >= 0 && _spots[index] ? &*_spots[index] : nullptr;
    }

    void ReadBoard() {
        // What each open goal still lacks: hits beyond that are worth no more than any other.
        std::map<std::string, int> wanted;
        std::set<std::string> cleared;
        if (const Ref<IGoalsSystem> goals = Board::FindService<IGoalsSystem>()) {
            for (const auto& goal : goals->Goals()) {
                const auto* chipGoal = dynamic_cast<const ChipRequirement::Instance*>(goal.get());
                if (chipGoal && chipGoal->RequiredChipTag() && goal->IsEnabled() && !goal->IsReachingOrReached()) {
                    const bool isCleanup = dynamic_cast<const ChipCleanupRequirement::Instance*>(goal.get());
                    const int lacking = chipGoal->RequiredCount() - chipGoal->Counter() - chipGoal->CounterChangeDiff();
                    wanted[chipGoal->RequiredChipTag()->Name()] = isCleanup ? std::numeric_limits<int>::max() : lacking;
                    if (isCleanup) {
                        cleared.insert(chipGoal->RequiredChipTag()->Name());
                    }
                    _need += isCleanup ? ClearingNeed : lacking;
                }
            }
        }
        for (const auto& [name, count] : wanted) {
            _stillWanted.push_back(count);
        }
        _collected.resize(_stillWanted.size());

        const std::shared_ptr<ImpactType> chainImpact = _matchSystem.GetImpactType(nullptr);
        std::vector<Vector2Int> carried;
        std::vector<Vector2Int> blastTargets;
        _spots.resize(static_cast<std::size_t>(_grid.Width() * _grid.Height()));
        for (const Ref<CellComponent>& cell : _grid.Cells()) {
            if (!cell->IsInCurrentActiveRect() || cell->IsEmpty() || Find(cell->GridPosition())) {
                continue;
            }
            Spot spot{.cell = cell, .chip = cell->Chip()};
            const Ref<CellTouchController> touch = cell->TouchController();
            spot.isTouchable = touch && touch->IsActiveAndEnabled();
            spot.isColor = _matchSystem.FindColorChipTag(spot.chip, true) != nullptr;
            const ChipTagSet& tags = spot.chip->Tags()->Tags();
            spot.isBomb = HasTagNamed(tags, "Bomb");
            spot.isPlus = HasTagNamed(tags, "Plus");
            spot.isMultiplier = HasTagNamed(tags, "Multiplier");
            const auto goal =
                std::ranges::find_if(wanted, [&](const auto& entry) { return HasTagNamed(tags, entry.first); });
            const bool isWanted = goal != wanted.end();
            const bool holdsWanted = std::ranges::any_of(
                wanted, [&](const auto& entry) { return HasTagNamed(spot.chip->Tags()->TotalTags(), entry.first); });
            spot.goal = isWanted ? static_cast<int>(std::distance(wanted.begin(), goal)) : -1;
            spot.worth = isWanted ? 0 : holdsWanted ? InsideWantedWorth : PlainWorth;
            spot.worth += spot.isBomb || spot.isPlus ? SpecialWorth : 0;
            // A goal chip that cannot be chained is either brought down by clearing what lies under it, or, if a hit
            // can take it, blown up by a bomb or a plus; so may be those that a goal wants cleared.
            if (isWanted && cleared.contains(goal->first)) {
                blastTargets.push_back(cell->GridPosition());
            } else if (isWanted && !spot.isColor && !spot.isBomb && !spot.isPlus && !spot.isMultiplier) {
                (spot.chip->CanBeImpacted(chainImpact) ? blastTargets : carried).push_back(cell->GridPosition());
            }
            _spots[IndexOf(cell->GridPosition())] = std::move(spot);
        }
        for (const Vector2Int& target : blastTargets) {
            Find(target)->isBlastTarget = true;
        }
        const bool isOthersWanted = std::ranges::any_of(
            _spots, [](const std::optional<Spot>& spot) { return spot && spot->goal >= 0 && spot->isColor; });
        // The fewer cells lie under a goal chip, the sooner it leaves, and the sooner the next one can come.
        for (const Vector2Int& chip : carried) {
            std::vector<Spot*> under;
            for (Vector2Int below = chip - Vector2Int(0, 1); below.y >= 0; --below.y) {
                if (Spot* spot = Find(below)) {
                    under.push_back(spot);
                }
            }
            const int worth = isOthersWanted ? UnderWantedWorth : UnderWantedAloneWorth;
            for (Spot* spot : under) {
                spot->worth += std::max(PlainWorth, worth / static_cast<int>(under.size()));
            }
        }
        for (int index = 0; index < std::ssize(_spots); ++index) {
            if (_spots[index]) {
                Link(index, blastTargets);
            }
        }
    }

    /// What never changes while the chains are tried: where a finger may go next from the spot, what a chain through
    /// it hits, and the blast targets around it.
    void Link(int index, const std::vector<Vector2Int>& blastTargets) {
        Spot& spot = *_spots[index];
        const Vector2Int at = PositionOf(index);
        for (int dy = 1; dy >= -1; --dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Spot* next = Find(at + Vector2Int(dx, dy));
                if ((dx != 0 || dy != 0) && next && next->isTouchable &&
                    GridSystem::GetDirectionBetweenCells(spot.cell, next->cell) != Direction::None) {
                    spot.steps.push_back(IndexOf(at + Vector2Int(dx, dy)));
                }
            }
        }
        const auto hit = [&](Vector2Int position) {
            if (Find(position)) {
                spot.hits.push_back(IndexOf(position));
            }
        };
        if (spot.isBomb) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    hit(at + Vector2Int(dx, dy));
                }
            }
        }
        if (spot.isPlus) {
            for (const Vector2Int& step : {Vector2Int(0, 1), Vector2Int(0, -1), Vector2Int(1, 0), Vector2Int(-1, 0)}) {
                for (Vector2Int next = at + step; _grid.IsInBounds(next) && _grid.GetCell(next); next += step) {
                    hit(next);
                }
            }
        }
        hit(at);
        spot.blastTargetsInLine = static_cast<int>(std::ranges::count_if(
            blastTargets, [&](Vector2Int target) { return target.x == at.x || target.y == at.y; }));
        spot.blastTargetsNearby = static_cast<int>(std::ranges::count_if(blastTargets, [&](Vector2Int target) {
            return std::max(std::abs(target.x - at.x), std::abs(target.y - at.y)) <= 1;
        }));
    }

    void Extend() {
        if (--_budget <= 0) {
            return;
        }
        if (_path.size() >= 2) {
            Judge();
        }
        if (_path.size() >= LongestChain) {
            return;
        }
        const Spot& first = *_spots[_path.front()];
        const bool hasMultiplier = _multipliers > 0;
        for (const int next : _spots[_path.back()]->steps) {
            Spot& spot = *_spots[next];
            if (spot.isOnPath || (spot.isMultiplier && hasMultiplier)) {
                continue;
            }
            if (spot.matchesFirst < 0) {
                spot.matchesFirst = _matchSystem.IsMatchable(first.chip, spot.chip) ? 1 : 0;
            }
            if (spot.matchesFirst == 0) {
                continue;
            }
            _path.push_back(next);
            spot.isOnPath = true;
            _multipliers += spot.isMultiplier ? 1 : 0;
            Extend();
            _multipliers -= spot.isMultiplier ? 1 : 0;
            spot.isOnPath = false;
            _path.pop_back();
            if (_budget <= 0) {
                return;
            }
        }
    }

    /// Scores the chain so far by everything that it would hit.
    void Judge() {
        ++_judged;
        std::ranges::fill(_collected, 0);
        int score = 0;
        int hits = 0;
        for (const int at : _path) {
            for (const int target : _spots[at]->hits) {
                Spot& spot = *_spots[target];
                if (std::exchange(spot.judged, _judged) == _judged) {
                    continue;
                }
                ++hits;
                score += spot.worth;
                if (spot.isBlastTarget) {
                    score += BlastTargetWorth;
                } else if (spot.goal >= 0) {
                    const bool isNeeded = ++_collected[spot.goal] <= _stillWanted[spot.goal];
                    score += isNeeded ? WantedWorth : PlainWorth;
                }
            }
        }
        // The chip that a long chain leaves behind stands in its last cell, and is worth more where it will reach the
        // goal chips that only a blast can take.
        const std::size_t length = _path.size();
        const Spot& last = *_spots[_path.back()];
        if (length >= PlusLength && _levelIndex >= PlusLevel) {
            score += std::min(PlusMadeWorthMost, _need / PlusMadeNeedPerWorth);
            score += BlastTargetInReachWorth * last.blastTargetsInLine;
        } else if (length >= BombLength && _levelIndex >= 1) {
            score += std::min(BombMadeWorthMost, _need / BombMadeNeedPerWorth);
            score += BlastTargetInReachWorth * last.blastTargetsNearby;
        }
        if (hits >= StarHits) {
            score += StarWorth;
        }
        if (score > _bestScore || (score == _bestScore && length > _best.size())) {
            _bestScore = score;
            _best = _path;
        }
    }

    const GridSystem& _grid;
    const MatchSystem& _matchSystem;
    int _levelIndex;
    /// Row by row from the bottom, each from the left: a place for every cell of the board.
    std::vector<std::optional<Spot>> _spots;
    /// What each open goal still lacks, in the order of the goals' tag names.
    std::vector<int> _stillWanted;
    /// What the chain being judged collects for each goal.
    std::vector<int> _collected;
    /// The chips that the open goals still need, together.
    int _need = 0;
    std::vector<int> _path;
    int _multipliers = 0;
    std::vector<int> _best;
    int _bestScore = -1;
    int _budget = 0;
    int _judged = 0;
};

}

std::vector<Vector2Int> ChainChoice::Choose() {
    const Ref<GridSystem> grid = Board::FindGrid();
    const Ref<MatchSystem> matchSystem = Board::FindService<MatchSystem>();
    if (!grid || !matchSystem) {
        return {};
    }
    const auto levels = Board::FindService<ICurrentLevelInfoProvider>();
    const auto info = levels ? levels->GetCurrentLevelInfo() : nullptr;
    return Search(*grid, *matchSystem, info ? info->Index() : 0).Run();
}

}
