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
    /// The open goal that collects the chip itself, if any.
    std::string goal;
    /// What a hit is worth besides counting for that goal.
    int worth = PlainWorth;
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
        for (const auto& [position, spot] : _spots) {
            if (spot.isTouchable && spot.isColor) {
                _path = {position};
                _budget = SearchBudget;
                Extend();
            }
        }
        return _best;
    }

private:
    void ReadBoard() {
        // What each open goal still lacks: hits beyond that are worth no more than any other.
        std::map<std::string, int>& wanted = _stillWanted;
        if (const Ref<IGoalsSystem> goals = Board::FindService<IGoalsSystem>()) {
            for (const auto& goal : goals->Goals()) {
                const auto* chipGoal = dynamic_cast<const ChipRequirement::Instance*>(goal.get());
                if (chipGoal && chipGoal->RequiredChipTag() && goal->IsEnabled() && !goal->IsReachingOrReached()) {
                    const bool isCleanup = dynamic_cast<const ChipCleanupRequirement::Instance*>(goal.get());
                    const int lacking = chipGoal->RequiredCount() - chipGoal->Counter() - chipGoal->CounterChangeDiff();
                    wanted[chipGoal->RequiredChipTag()->Name()] = isCleanup ? std::numeric_limits<int>::max() : lacking;
                    if (isCleanup) {
                        _cleared.insert(chipGoal->RequiredChipTag()->Name());
                    }
                    _need += isCleanup ? ClearingNeed : lacking;
                }
            }
        }
        const std::shared_ptr<ImpactType> chainImpact = _matchSystem.GetImpactType(nullptr);
        for (const Ref<CellComponent>& cell : _grid.Cells()) {
            if (!cell->IsInCurrentActiveRect() || cell->IsEmpty()) {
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
            spot.goal = isWanted ? goal->first : "";
            spot.worth = isWanted ? 0 : holdsWanted ? InsideWantedWorth : PlainWorth;
            spot.worth += spot.isBomb || spot.isPlus ? SpecialWorth : 0;
            // A goal chip that cannot be chained is either brought down by clearing what lies under it, or, if a hit
            // can take it, blown up by a bomb or a plus; so may be those that a goal wants cleared.
            if (isWanted && _cleared.contains(spot.goal)) {
                _blastTargets.push_back(cell->GridPosition());
            } else if (isWanted && !spot.isColor && !spot.isBomb && !spot.isPlus && !spot.isMultiplier) {
                (spot.chip->CanBeImpacted(chainImpact) ? _blastTargets : _carried).push_back(cell->GridPosition());
            }
            _spots.emplace(cell->GridPosition(), spot);
        }
        const bool isOthersWanted = std::ranges::any_of(
            _spots, [](const auto& entry) { return !entry.second.goal.empty() && entry.second.isColor; });
        // The fewer cells lie under a goal chip, the sooner it leaves, and the sooner the next one can come.
        for (const Vector2Int& carried : _carried) {
            std::vector<Spot*> under;
            for (Vector2Int below = carried - Vector2Int(0, 1); below.y >= 0; --below.y) {
                if (const auto found = _spots.find(below); found != _spots.end()) {
                    under.push_back(&found->second);
                }
            }
            const int worth = isOthersWanted ? UnderWantedWorth : UnderWantedAloneWorth;
            for (Spot* spot : under) {
                spot->worth += std::max(PlainWorth, worth / static_cast<int>(under.size()));
            }
        }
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
        const Spot& first = _spots.at(_path.front());
        const Spot& last = _spots.at(_path.back());
        const bool hasMultiplier =
            std::ranges::any_of(_path, [this](const auto& at) { return _spots.at(at).isMultiplier; });
        for (int dy = 1; dy >= -1; --dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Vector2Int next = _path.back() + Vector2Int(dx, dy);
                const auto found = _spots.find(next);
                if ((dx == 0 && dy == 0) || found == _spots.end() || std::ranges::find(_path, next) != _path.end()) {
                    continue;
                }
                const Spot& spot = found->second;
                if (!spot.isTouchable || (spot.isMultiplier && hasMultiplier) ||
                    GridSystem::GetDirectionBetweenCells(last.cell, spot.cell) == Direction::None ||
                    !_matchSystem.IsMatchable(first.chip, spot.chip)) {
                    continue;
                }
                _path.push_back(next);
                Extend();
                _path.pop_back();
                if (_budget <= 0) {
                    return;
                }
            }
        }
    }

    /// Scores the chain so far by everything that it would hit.
    void Judge() {
        std::vector<Vector2Int> hits;
        const auto hit = [&](Vector2Int at) {
            if (_spots.contains(at) && std::ranges::find(hits, at) == hits.end()) {
                hits.push_back(at);
            }
        };
        for (const Vector2Int& at : _path) {
            const Spot& spot = _spots.at(at);
            if (spot.isBomb) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        hit(at + Vector2Int(dx, dy));
                    }
                }
            }
            if (spot.isPlus) {
                for (const Vector2Int& step :
                     {Vector2Int(0, 1), Vector2Int(0, -1), Vector2Int(1, 0), Vector2Int(-1, 0)}) {
                    for (Vector2Int next = at + step; _grid.IsInBounds(next) && _grid.GetCell(next); next += step) {
                        hit(next);
                    }
                }
            }
            hit(at);
        }
        int score = 0;
        std::map<std::string, int> collected;
        for (const Vector2Int& at : hits) {
            const Spot& spot = _spots.at(at);
            score += spot.worth;
            if (std::ranges::find(_blastTargets, at) != _blastTargets.end()) {
                score += BlastTargetWorth;
            } else if (!spot.goal.empty()) {
                const bool isNeeded = ++collected[spot.goal] <= _stillWanted.at(spot.goal);
                score += isNeeded ? WantedWorth : PlainWorth;
            }
        }
        // The chip that a long chain leaves behind stands in its last cell, and is worth more where it will reach the
        // goal chips that only a blast can take.
        const std::size_t length = _path.size();
        const Vector2Int last = _path.back();
        if (length >= PlusLength && _levelIndex >= PlusLevel) {
            score += std::min(PlusMadeWorthMost, _need / PlusMadeNeedPerWorth);
            score += BlastTargetInReachWorth *
                     static_cast<int>(std::ranges::count_if(
                         _blastTargets, [&](Vector2Int at) { return at.x == last.x || at.y == last.y; }));
        } else if (length >= BombLength && _levelIndex >= 1) {
            score += std::min(BombMadeWorthMost, _need / BombMadeNeedPerWorth);
            score +=
                BlastTargetInReachWorth * static_cast<int>(std::ranges::count_if(_blastTargets, [&](Vector2Int at) {
                    return std::max(std::abs(at.x - last.x), std::abs(at.y - last.y)) <= 1;
                }));
        }
        if (static_cast<int>(hits.size()) >= StarHits) {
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
    std::map<Vector2Int, Spot,
             decltype([](Vector2Int a, Vector2Int b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); })>
        _spots;
    std::map<std::string, int> _stillWanted;
    /// The tags that a goal wants cleared from the board.
    std::set<std::string> _cleared;
    /// The chips that the open goals still need, together.
    int _need = 0;
    std::vector<Vector2Int> _carried;
    std::vector<Vector2Int> _blastTargets;
    std::vector<Vector2Int> _path;
    std::vector<Vector2Int> _best;
    int _bestScore = -1;
    int _budget = 0;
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
