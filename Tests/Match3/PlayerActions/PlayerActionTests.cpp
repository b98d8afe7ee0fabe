#include "Core/General/DataCache.h"
#include "Match3/Chain/ChipChainMatchPlayerAction.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/PlayerActions/BasePlayerActionProvider.h"
#include "Match3/PlayerActions/ImpactWeights.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"
#include "Tests/Support/ContextTest.h"

#include <span>

namespace Kestrane::Tests {
namespace {

/// Knows its weight, and counts how often it was asked to work it out.
template <class TBase>
class Weighed : public TBase {
public:
    // Takes a float, so Append can pass on its weights unchanged.
    explicit Weighed(float weight) : _weight(weight) {}

    Routine Execute() override { co_return; }

    int calculations = 0;

protected:
    // The count is what shows whether Weight() keeps its result or comes back here on a second
    // request.
    float CalculateWeightInternal() override {
        ++calculations;
        return _weight;
    }

private:
    float _weight;
};

class WeighedAction final : public Weighed<BaseChipPlayerAction> {
    using Weighed::Weighed;
};

/// A move of another kind than chips.
class OtherAction final : public Weighed<BasePlayerAction> {
    using Weighed::Weighed;
};

// Kept apart from the provider bases so that both kinds of provider share one way of recording.
// The weights stand for the moves on offer, and an empty list means the provider has none.
class RecordingProvider {
public:
    std::vector<float> weights;
    std::vector<const DataCache*> caches;

protected:
    void Append(DataCache& cache, std::vector<PlayerActionPtr>& actions, auto make) {
        // Recorded before the loop, so a request is noted even when there are no weights. The size
        // of caches is therefore the number of requests.
        caches.push_back(&cache);
        for (const float weight : weights) {
            actions.push_back(make(weight));
        }
    }
};

class ChipProvider final : public BasePlayerActionProvider<WeighedAction>, public RecordingProvider {
public:
    bool HasPlayerActions() const override { return !weights.empty(); }
    void CollectPlayerActions(DataCache& cache, std::vector<PlayerActionPtr>& actions) override {
        Append(cache, actions, [](float weight) { return std::make_shared<WeighedAction>(weight); });
    }
};

class OtherProvider final : public BasePlayerActionProvider<OtherAction>, public RecordingProvider {
public:
    bool HasPlayerActions() const override { return !weights.empty(); }
    void CollectPlayerActions(DataCache& cache, std::vector<PlayerActionPtr>& actions) override {
        Append(cache, actions, [](float weight) { return std::make_shared<OtherAction>(weight); });
    }
};

KESTRANE_TYPE(WeighedAction, Weighed<BaseChipPlayerAction>);
KESTRANE_TYPE(OtherAction, Weighed<BasePlayerAction>);
// The Weighed layer is declared too, so the chain from a test action to its base has no gap when
// types are compared.
KESTRANE_TYPE(Weighed<BaseChipPlayerAction>, BaseChipPlayerAction);
KESTRANE_TYPE(Weighed<BasePlayerAction>, BasePlayerAction);
KESTRANE_TYPE(ChipProvider, BasePlayerActionProvider<WeighedAction>);
KESTRANE_TYPE(OtherProvider, BasePlayerActionProvider<OtherAction>);

// Turns actions into numbers that can be compared in one line. A null action reads as -1, which no
// action in these tests weighs.
template <class T>
std::vector<float> Weights(const std::vector<std::shared_ptr<T>>& actions) {
    std::vector<float> weights;
    weights.reserve(actions.size());
    for (const auto& action : actions) {
        weights.push_back(action ? action->Weight() : -1);
    }
    return weights;
}

class PlayerActionTest : public ContextTest {
protected:
    // The collector is bound before a provider exists. The tests never hand it a provider
    // themselves.
    PlayerActionTest() { collector = Bind(std::make_shared<PlayerActionCollector>()); }

    template <class T>
    Ref<T> MakeProvider(std::vector<float> weights) {
        const Ref<T> provider = GetInstantiator().InstantiateComponentOnNewGameObject<T>();
        // Set after creation, so a provider starts out empty and its answer to HasPlayerActions
        // changes later.
        provider->weights = std::move(weights);
        return provider;
    }

    std::shared_ptr<PlayerActionCollector> collector;
};

TEST_F(PlayerActionTest, ACollectorWithoutProvidersHasNothingToOffer) {
    // Starts with an action in it, so the empty result proves that collecting clears the vector
    // first.
    std::vector<std::shared_ptr<BaseChipPlayerAction>> actions{std::make_shared<WeighedAction>(1)};
    EXPECT_FALSE(collector->HasPlayerActions<BaseChipPlayerAction>());
    collector->CollectPlayerActions(actions);
    EXPECT_TRUE(actions.empty());
}

TEST_F(PlayerActionTest, TheCollectorAsksTheProvidersOfTheKindInTheOrderTheyCameWithOneCache) {
    const auto first = MakeProvider<ChipProvider>({1, 2});
    const auto other = MakeProvider<OtherProvider>({5});
    const auto second = MakeProvider<ChipProvider>({3});

    // The stale 9 would lead the result if the vector were appended to and not replaced.
    std::vector<std::shared_ptr<BaseChipPlayerAction>> chipActions{std::make_shared<WeighedAction>(9)};
    collector->CollectPlayerActions(chipActions);
    EXPECT_EQ(Weights(chipActions), (std::vector<float>{1, 2, 3}));
    EXPECT_TRUE(other->caches.empty());
    // Rules out that the comparison below passes on two empty lists. With one entry each, equal
    // lists mean that both providers got the same cache object.
    ASSERT_EQ(first->caches.size(), 1);
    EXPECT_EQ(first->caches, second->caches);

    std::vector<std::shared_ptr<BasePlayerAction>> allActions;
    collector->CollectPlayerActions(allActions);
    // The common base takes in both kinds, in order of creation: 1 and 2 from the first, 5 from
    // the other, 3 from the second.
    EXPECT_EQ(Weights(allActions), (std::vector<float>{1, 2, 5, 3}));
    std::vector<std::shared_ptr<OtherAction>> otherActions;
    collector->CollectPlayerActions(otherActions);
    EXPECT_EQ(Weights(otherActions), std::vector<float>{5});

    // Leaves the 3 of the second provider as the sole move, so chip moves remain while the other
    // kind has none.
    first->weights.clear();
    other->weights.clear();
    EXPECT_TRUE(collector->HasPlayerActions<WeighedAction>());
    EXPECT_FALSE(collector->HasPlayerActions<OtherAction>());

    GetInstantiator().DisposeComponent(second);
    EXPECT_FALSE(collector->HasPlayerActions<WeighedAction>());
    // chipActions still holds 1, 2 and 3 here, so this also shows old results being dropped when
    // there is nothing to collect.
    collector->CollectPlayerActions(chipActions);
    EXPECT_TRUE(chipActions.empty());
    // Two requests reached it, for chip actions and for all actions. The one for OtherAction
    // passed it by, and none came after its disposal.
    EXPECT_EQ(second->caches.size(), 2);
}

TEST_F(PlayerActionTest, ChainMatchesAreOfferedAsChipMovesAndNothingElse) {
    const Ref<GameObject> holder = GameObject::Create("Provider");
    // Switched off before the component is added, as the test needs nothing but its answer about
    // types.
    holder->SetActive(false);
    const auto provider = holder->AddComponent<ChipChainMatchPlayerActionProvider>();
    struct Case {
        const TypeInfo& type;
        bool isSupported;
    };
    // A provider supports its own action type and the bases of it. WeighedAction shares the chip
    // base but is a sibling, so it is refused.
    for (const Case& test : std::vector<Case>{{TypeOf<ChipChainMatchPlayerAction>(), true},
                                              {TypeOf<BaseChipPlayerAction>(), true},
                                              {TypeOf<BasePlayerAction>(), true},
                                              {TypeOf<WeighedAction>(), false},
                                              {TypeOf<OtherAction>(), false}}) {
        EXPECT_EQ(provider->IsPlayerActionTypeSupported(test.type), test.isSupported) << test.type.Name();
    }
}

TEST_F(PlayerActionTest, TheHeaviestMoveComesFirstAndEachWeightIsWorkedOutOnce) {
    std::vector<PlayerActionPtr> actions{std::make_shared<WeighedAction>(1), std::make_shared<WeighedAction>(3),
                                         nullptr, std::make_shared<WeighedAction>(2)};
    std::ranges::sort(actions, PlayerActionComparer());
    EXPECT_EQ(Weights(actions), (std::vector<float>{3, 2, 1, -1}));
    // The null sorts last, so the first three can be dereferenced. Sorting and Weights both read
    // the weight, yet it was calculated once.
    for (const PlayerActionPtr& action : std::span(actions).first(3)) {
        EXPECT_EQ(Cast<WeighedAction>(action)->calculations, 1);
    }
    // Sorting needs a strict order, in which nothing comes before its equal, and that includes two
    // nulls.
    EXPECT_FALSE(PlayerActionComparer()(nullptr, nullptr));
}

/// Always says the same.
class FixedCriterion final : public Object, public IImpactWeightCriterion {
public:
    explicit FixedCriterion(float weight) : _weight(weight) {}
    float CalculateImpactWeight() override { return _weight; }

private:
    float _weight;
};

TEST_F(PlayerActionTest, TheImpactWeightsAddUpTheirCriteriaWhichJoinTheTreeWhileTheyLive) {
    const auto system = BindNewComponent<ImpactWeightSystem>();
    // The system is given raw pointers, and these shared pointers keep the criteria alive to the
    // end of the test.
    const auto one = std::make_shared<FixedCriterion>(1);
    const auto ten = std::make_shared<FixedCriterion>(10);
    EXPECT_EQ(system->CalculateWeight(), 0);
    system->RegisterCriterion(one.get());
    system->RegisterCriterion(ten.get());
    // Registering twice counts twice: 1 + 10 + 1 = 12.
    system->RegisterCriterion(one.get());
    EXPECT_EQ(system->CalculateWeight(), 12);
    // Takes away one registration, the earliest. The later one stays behind ten, which gives 11.
    system->UnregisterCriterion(one.get());
    EXPECT_EQ(system->CalculateWeight(), 11);
    EXPECT_EQ(system->Criteria(), (std::vector<Ref<IImpactWeightCriterion>>{ten.get(), one.get()}));

    Bind(Spawn(R"({"components": [{"type": "GridSystem"}]})")->GetComponent<GridSystem>());
    // Creating a calculator is enough to join the tree: cells goes to the end of the system's
    // criteria, and chips goes under cells.
    const auto cells = BindNewComponent<CellImpactWeightCalculator>();
    const auto chips = BindNewComponent<ChipImpactWeightCalculator>();
    EXPECT_EQ(system->Criteria().back(), cells);
    EXPECT_EQ(cells->Criteria(), std::vector<Ref<ICellImpactWeightCriterion>>{chips});

    // Disposed from the leaf up, so each one leaves a parent that is still there. The system is
    // back to its two fixed criteria.
    GetInstantiator().DisposeComponent(chips);
    GetInstantiator().DisposeComponent(cells);
    EXPECT_TRUE(cells->Criteria().empty());
    EXPECT_EQ(system->Criteria().size(), 2);
}

}
}
