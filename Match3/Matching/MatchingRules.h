#pragma once

#include "Core/Core.h"
#include "Match3/Matching/Match.h"

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Grid {
class GridSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline Matching {

/// Says what a match is, and makes the object that searches one board for them.
class MatchingRulesBase : public BaseScriptableObject {
public:
    class Instance : public Object, public virtual IInjectable, public virtual IInitable, public virtual IDisposable {
    public:
        void InjectDependencies(DependencyContainer& container) override;
        void Init() override {}
        void Dispose() override {}

        /// A match that starts at the chip, or null.
        virtual MatchPtr FindMatch(Ref<ChipComponent> chip, const MatchValidator& matchValidator, bool isInCurrentZone,
                                   bool isAuto) = 0;
        virtual bool HasReadyMatches(bool isInCurrentZone) = 0;
        /// At most `count`, in the grid's order.
        virtual std::vector<MatchPtr> FindMatches(bool isInCurrentZone, int count) = 0;

    protected:
        GridSystem& GetGridSystem() const { return *_gridSystem; }
        MatchSystem& GetMatchSystem() const { return *_matchSystem; }

    private:
        Ref<GridSystem> _gridSystem;
        Ref<MatchSystem> _matchSystem;
    };

    virtual std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) = 0;
};

/// A match is a chain of neighbours. The search only looks for pairs, so it finds nothing when the minimum is above 2.
class MatchingRulesChain final : public MatchingRulesBase {
public:
    static void Describe(Type<MatchingRulesChain>& type);

    int MinChainLength() const { return _minChainLength; }
    void SetMinChainLength(int length) { _minChainLength = length; }

    std::shared_ptr<Instance> CreateInstance(Instantiator& instantiator) override;

private:
    class InstanceInternal;

    int _minChainLength = 2;
};

}
