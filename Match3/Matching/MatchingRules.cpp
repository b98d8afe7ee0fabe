/*
 * Finds matches for the match system and builds them as ready objects. The asset holds the
 * shortest length that counts and creates an instance, which keeps the search state and the
 * injected systems. A search from one chip fills a fixed pool of chains, picks the longest and
 * turns its cells into a match, while a search over the zone or the whole grid asks the match
 * system cell by cell. Searches on one instance share the pool and its cursor, so one walk must
 * finish before the next begins.
 */
#include "Match3/Matching/MatchingRules.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Matching/MatchSystem.h"

namespace Kestrane::Match3::Runtime::inline Matching {

/// Searches by stepping from chip to matchable neighbour, one pooled chain per step and without remembering where it
/// has been, until the pool is used up. So the longest chain it finds is the start and its first matchable neighbour.
class MatchingRulesChain::InstanceInternal final : public MatchingRulesBase::Instance {
public:
    explicit InstanceInternal(std::shared_ptr<MatchingRulesChain> asset) : _asset(std::move(asset)) {
        _chains.resize(ChainsInitializationCount);
        for (Chain& chain : _chains) {
            chain.Reserve();
        }
    }

    const std::shared_ptr<MatchingRulesChain>& Asset() const { return _asset; }

    // The base call resolves the grid and match systems, which the search dereferences without a
    // check, so it must stay.
    void InjectDependencies(DependencyContainer& container) override {
        Instance::InjectDependencies(container);
        _instantiator = container.Resolve<Instantiator>();
    }

    MatchPtr FindMatch(Ref<ChipComponent> chip, const MatchValidator& matchValidator, bool /*isInCurrentZone*/,
                       bool /*isAuto*/) override {
        _chainsIterator = 0;
        for (Chain& chain : _chains) {
            chain.Invalidate();
        }
        // The cursor is still 0, so the first neighbour that the walk accepts joins the start cell
        // in chain 0, and later chains get one cell each. With the default minimum of 2, a chip
        // without a matchable neighbour leaves chain 0 at size 1 and the result is null.
        _chains.front().Add(chip->Cell());
        SearchFrom(chip);

        const Chain* longest = nullptr;
        for (const Chain& chain : _chains) {
            // The strict comparison keeps the earliest chain on a tie.
            if (chain.IsValid() && (!longest || chain.Size() > longest->Size())) {
                longest = &chain;
            }
        }
        if (!longest || longest->Size() < _asset->MinChainLength()) {
            return nullptr;
        }

        const auto& cells = longest->Cells();
        MatchPtr match =
            _instantiator->InstantiateObject(std::make_shared<MatchCommon>(cells.front()->GridPosition(), 0));
        // Starts at 1 because the constructor already took the first cell's position.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            match->AddPosition(cells[i]->GridPosition());
        }
        // An unset validator accepts the match. A refusal ends the search with null, and no other
        // chain is tried.
        if (matchValidator && !matchValidator(*match)) {
            return nullptr;
        }
        return match;
    }

    bool HasReadyMatches(bool isInCurrentZone) override {
        return std::ranges::any_of(CellsToSearch(isInCurrentZone), [&](const Ref<CellComponent>& cell) {
            return GetMatchSystem().HasMatch(cell->GridPosition(), isInCurrentZone);
        });
    }

    std::vector<MatchPtr> FindMatches(bool isInCurrentZone, int count) override {
        _allMatchesInZone.clear();
        for (const Ref<CellComponent>& cell : CellsToSearch(isInCurrentZone)) {
            // Tested before each cell, so a count of 0 or less gives an empty list, and no cell is
            // searched once enough matches are found.
            if (std::ssize(_allMatchesInZone) >= count) {
                break;
            }
            if (MatchPtr match = GetMatchSystem().FindMatch(cell->GridPosition(), isInCurrentZone)) {
                _allMatchesInZone.push_back(std::move(match));
            }
        }
        return _allMatchesInZone;
    }

private:
    static constexpr int ChainsInitializationCount = 250;

    class Chain {
    public:
        void Reserve() { _cells.reserve(3); }
        void Add(Ref<CellComponent> cell) {
            _cells.push_back(cell);
            _isValid = true;
        }
        // Clearing a vector keeps its capacity, so the pool is reused from search to search
        // without allocating its small chains again.
        void Invalidate() {
            _cells.clear();
            _isValid = false;
        }
        bool IsValid() const { return _isValid; }
        int Size() const { return static_cast<int>(_cells.size()); }
        bool Contains(Ref<CellComponent> cell) const { return std::ranges::find(_cells, cell) != _cells.end(); }
        const std::vector<Ref<CellComponent>>& Cells() const { return _cells; }

    private:
        std::vector<Ref<CellComponent>> _cells;
        bool _isValid = false;
    };

    std::vector<Ref<CellComponent>> CellsToSearch(bool isInCurrentZone) const {
        return isInCurrentZone ? GetGridSystem().CellsInCurrentZone() : GetGridSystem().Cells();
    }

    void SearchFrom(Ref<ChipComponent> chip) {
        const Ref<CellComponent> cell = chip->Cell();
        if (!cell) {
            return;
        }
        for (const Ref<CellComponent>& neighbour : std::vector(cell->CellsNearby())) {
            if (!neighbour || neighbour->IsEmpty() || !GetMatchSystem().IsMatchable(chip, neighbour->Chip())) {
                continue;
            }
            // This limit ends the recursion: two chips that match each other would otherwise step
            // back and forth without end. The cursor moves on before the nested call, so that call
            // writes to the next chain.
            if (_chainsIterator < ChainsInitializationCount) {
                _chains[_chainsIterator++].Add(neighbour);
                SearchFrom(neighbour->Chip());
            }
        }
    }

    std::shared_ptr<MatchingRulesChain> _asset;
    std::shared_ptr<Instantiator> _instantiator;
    int _chainsIterator = 0;
    std::vector<Chain> _chains;
    std::vector<MatchPtr> _allMatchesInZone;
};

KESTRANE_TYPE(MatchingRulesBase, BaseScriptableObject);
KESTRANE_TYPE(MatchingRulesBase::Instance, Object, IInjectable, IInitable, IDisposable);
KESTRANE_TYPE(MatchingRulesChain);

void MatchingRulesBase::Instance::InjectDependencies(DependencyContainer& container) {
    _gridSystem = container.Resolve<GridSystem>();
    _matchSystem = container.Resolve<MatchSystem>();
}

void MatchingRulesChain::Describe(Type<MatchingRulesChain>& type) {
    type.Is<MatchingRulesBase>().Field("_minChainLength", &MatchingRulesChain::_minChainLength);
}

// The instance shares ownership of the asset and reads the minimum at each search, so a later
// SetMinChainLength also reaches instances that already exist. The asset must itself be held by a
// shared pointer, or shared_from_this throws.
std::shared_ptr<MatchingRulesBase::Instance> MatchingRulesChain::CreateInstance(Instantiator& instantiator) {
    return instantiator.InstantiateObject(
        std::make_shared<InstanceInternal>(std::static_pointer_cast<MatchingRulesChain>(shared_from_this())));
}

}
