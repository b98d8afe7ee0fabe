/*
 * Follows objects through inject, init, wake and dispose, whether they are cloned by the
 * instantiator, loaded with a scene or spawned beside their own context. Probes write their steps
 * to the LifetimeJournal, while exceptions caught on the way are read with TakeErrors. The types
 * registered here give the JSON its component names, and ContainerTests.cpp uses several of them
 * too. Initialisation goes up by order and disposal goes down, so the numbers in the JSON decide
 * the expected sequences.
 */
#include "Core/DependencyInjection/DependencyInstaller.h"
#include "Core/DependencyInjection/IManualObjectActivityHandler.h"
#include "Tests/Core/DependencyInjection/LifetimeProbe.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using InstantiatorTest = ContextTest;

// Claims the activity of whichever object it is asked about. The instantiator then leaves the
// clone switched off, even when the claimant sits on a child.
class ActivityClaimant final : public BaseBehaviour, public IManualObjectActivityHandler {
public:
    bool IsHandled(Ref<GameObject> /*gameObject*/) override { return true; }
};

/// Asks for an object before its context has been initialised.
class EarlyInstantiator final : public BaseBehaviour, public virtual IInjectable {
public:
    // Runs during injection, when initialisation is still to come. The order of 5 puts the new
    // object between the probes of order 0 and 10 in the test that uses it.
    void InjectDependencies(DependencyContainer& container) override {
        container.Resolve<Instantiator>()->InstantiateObject(std::make_shared<PlainLifetimeProbe>(5));
    }
};

/// What the failing installer handed its context, and whether it still lives.
struct HandedObjects {
    // Weak, so that this record doesn't itself keep the objects alive and expired() tells whether
    // the context let go.
    std::vector<std::weak_ptr<Object>> objects;
};

/// Binds an object and queues another, then fails for a reason of its own.
class FailingInstaller final : public DependencyInstaller {
public:
    // Throws after both hand-overs, so the context already holds the two objects when it fails.
    // The local pointers go away as the stack unwinds, which leaves the context as the owner to
    // check.
    void InstallBindings(Context& context) override {
        const auto bound = std::make_shared<PlainLifetimeProbe>();
        const auto queued = std::make_shared<PlainLifetimeProbe>();
        context.BindInstance(bound);
        context.QueueForInject(queued);
        Services::Get<HandedObjects>().objects = {bound, queued};
        throw std::runtime_error("The installer broke");
    }
};

// No bases are listed for the probe because its Describe states them; the types below have no
// Describe of their own here and name their bases in the macro.
KESTRANE_TYPE(LifetimeProbe);
KESTRANE_TYPE(StandaloneContext, Context);
KESTRANE_TYPE(FailingInstaller, DependencyInstaller);
KESTRANE_TYPE(ActivityClaimant, BaseBehaviour, IManualObjectActivityHandler);
KESTRANE_TYPE(EarlyInstantiator, BaseBehaviour, IInjectable);

// Keeps the entries that end with the given step, in their order. The whole journal is emptied, so
// the steps filtered out are gone for later expectations as well.
std::vector<std::string> TakeSteps(std::string_view step) {
    std::vector<std::string> steps = LifetimeJournal::Take();
    std::erase_if(steps, [&](const std::string& entry) { return !entry.ends_with(step); });
    return steps;
}

TEST_F(InstantiatorTest, ACloneIsInjectedThenInitialisedInOrderThenWokenWhateverFails) {
    Instantiate(
        R"({"name": "A", "components": [{"type": "LifetimeProbe", "order": 10, "failIn": "inject"}], "children": [
        {"name": "B", "active": false, "components": [{"type": "LifetimeProbe", "failIn": "init"}]},
        {"name": "C", "components": [{"type": "LifetimeProbe"}]}]})");

    // Injection follows the hierarchy: A, B, C. Initialisation goes by order, so B and C with 0
    // precede A with 10, and equal orders keep hierarchy order. B is inactive, so it is
    // initialised but not woken. The failures of A and B stop neither their own later steps nor
    // the other probes.
    EXPECT_THAT(LifetimeJournal::Take(),
                ElementsAre("A inject", "B inject", "C inject", "B init", "C init", "A init", "A wake", "C wake"));
    // Errors come in the order of the failures: A throws while injecting, B later while
    // initialising.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A failed"), HasSubstr("B failed")));
}

TEST_F(InstantiatorTest, ACloneKeepsItsWorldOrLocalPlaceAndMayBeLeftInactive) {
    const Ref<GameObject> parent = Spawn(R"({"position": [10, 0]})");
    const Ref<GameObject> original = Spawn(R"({"position": [1, 2]})");

    // By default the clone keeps its world position under the new parent.
    EXPECT_EQ(GetInstantiator().Instantiate(original->GetTransform(), parent)->Position(), Vector3(1, 2, 0));
    // With false, the original's position is taken as local to the parent: 10 + 1 = 11 on x.
    EXPECT_EQ(GetInstantiator().Instantiate(original->GetTransform(), parent, false)->Position(), Vector3(11, 2, 0));
    const Ref<Transform> placed = GetInstantiator().Instantiate(original->GetTransform(), Vector3(5, 5, 0));
    EXPECT_EQ(placed->Position(), Vector3(5, 5, 0));
    // Without a parent argument the clone goes under the context's own transform.
    EXPECT_EQ(placed->Parent(), GetContext().GetTransform());
    EXPECT_TRUE(original->IsActiveSelf());

    // A clone stays off if its source was off, or if an activity handler claims it.
    EXPECT_FALSE(Instantiate(R"({"active": false})")->IsActiveSelf());
    EXPECT_FALSE(Instantiate(R"({"children": [{"components": [{"type": "ActivityClaimant"}]}]})")->IsActiveSelf());
    EXPECT_THROW(GetInstantiator().Instantiate(Ref<GameObject>()), ArgumentNullError);
}

TEST_F(InstantiatorTest, CloningALiveObjectLeavesItOnAndGivesAnInactiveClone) {
    const auto original = Instantiate<LifetimeProbe>(R"({"name": "A", "components": [{"type": "LifetimeProbe"}]})");
    // Original and clone are both named A, so the original's steps are dropped here to leave the
    // clone's alone below.
    LifetimeJournal::Take();

    const Ref<LifetimeProbe> clone = GetInstantiator().CloneGameObject(original);
    EXPECT_FALSE(clone->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(original->IsActiveAndEnabled());
    // The clone has been initialised although it is still inactive; switching it on is left to the
    // caller.
    EXPECT_THAT(TakeSteps("init"), ElementsAre("A init"));
    clone->GetGameObject()->SetActive(true);
    EXPECT_TRUE(clone->IsActiveAndEnabled());
}

TEST_F(InstantiatorTest, EverythingIsDisposedOnceInDescendingOrder) {
    const auto early = Instantiate(R"({"name": "Early", "components": [{"type": "LifetimeProbe"}]})");
    const auto part = Instantiate<LifetimeProbe>(R"({"name": "Part", "components": [{"type": "LifetimeProbe"}]})");
    // Fetched now, because part can't be asked for its object once it is destroyed.
    const Ref<GameObject> partOwner = part->GetGameObject();
    Instantiate(R"({"name": "Low", "components": [{"type": "LifetimeProbe", "order": -5}]})");
    GetInstantiator().InstantiateObject<PlainLifetimeProbe>();
    Instantiate(R"({"name": "High", "components": [{"type": "LifetimeProbe", "order": 20}]})");

    GetInstantiator().DisposeGameObject(early);
    // The repeat is deliberate: the journal must still show a single "Early dispose".
    GetInstantiator().DisposeGameObject(early);
    // Disposing a component leaves its game object in place, which partOwner confirms after the
    // frames have run.
    GetInstantiator().DisposeObject(part);
    RunFrames();
    EXPECT_TRUE(!early && !part && partOwner);
    DisposeContext();

    // The first two were disposed by hand. The context then disposes the rest by falling order:
    // High 20, Plain 0, Low -5.
    EXPECT_THAT(TakeSteps("dispose"),
                ElementsAre("Early dispose", "Part dispose", "High dispose", "Plain dispose", "Low dispose"));
}

TEST_F(InstantiatorTest, ObjectsThatComeAndGoDoNotPileUp) {
    const Ref<GameObject> original = Spawn("{}");
    for (int i = 0; i < 500; ++i) {
        GetInstantiator().DisposeGameObject(GetInstantiator().Instantiate(original));
        RunFrames();
    }
    // The bound is loose on purpose: some finished entries may linger, but 500 rounds must not
    // leave 500 of them.
    EXPECT_LT(GetContext().GetObjectLifetimeHandler()->InstantiatedObjects().size(), 100);
}

TEST_F(InstantiatorTest, ASceneIsInitialisedRootByRootAndAgainWhenItIsSwitchedBackOn) {
    WriteContent("A.scene.json", R"({"roots": [
        {"name": "High", "components": [{"type": "ObjectLifetimeHandler"}, {"type": "LifetimeProbe", "order": 20}]},
        {"name": "Low", "active": false, "components": [{"type": "LifetimeProbe", "order": -50}]}]})");
    const Ref<GameObject> root = SceneManager::Load("A")->RootObjects().front();
    // Order counts within a root, not across the scene: Low has -50 and still follows High with
    // 20, which is the earlier root. Low is initialised although it is inactive.
    EXPECT_THAT(TakeSteps("init"), ElementsAre("High init", "Low init"));

    // The handler sits on this root, so switching it off and on disposes and initialises the
    // objects of both roots.
    root->SetActive(false);
    root->SetActive(true);
    // The full journal is compared, so this also shows that nothing is injected or woken a second
    // time.
    EXPECT_THAT(LifetimeJournal::Take(), ElementsAre("High dispose", "Low dispose", "High init", "Low init"));
}

TEST_F(InstantiatorTest, TheContextInjectsBeforeTheHandlerInitialisesWhicheverIsListedFirst) {
    const std::string context = R"({"type": "StandaloneContext"})";
    const std::string handler = R"({"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"})";
    // Runs both listing orders, since the components may be switched on in either one.
    for (const auto& [first, second] : {std::pair(context, handler), std::pair(handler, context)}) {
        const Ref<GameObject> root =
            Spawn(R"({"name": "A", "components": [)" + first + ", " + second + R"(, {"type": "LifetimeProbe"}]})");
        EXPECT_THAT(LifetimeJournal::Take(), ElementsAre("A inject", "A init", "A wake")) << first;
        EXPECT_TRUE(root->GetComponent<Context>()->IsInitialized());
        root->SetActive(false);
        // Taking the dispose step also empties the journal for the next round.
        EXPECT_THAT(LifetimeJournal::Take(), ElementsAre("A dispose")) << first;
    }
}

TEST_F(InstantiatorTest, AContextWhoseInstallerFailsStartsNoneOfItsObjectsAndLetsGoOfWhatItWasGiven) {
    const Ref<GameObject> root =
        Spawn(R"({"name": "A", "components": [{"type": "StandaloneContext", "_installers": ["."]},
        {"type": "FailingInstaller"}, {"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"},
        {"type": "LifetimeProbe"}], "children": [{"name": "B", "components": [{"type": "LifetimeProbe"}]}]})");
    const Ref<Context> context = root->GetComponent<Context>();

    EXPECT_THAT(LifetimeJournal::Take(), testing::IsEmpty()) << "nothing is injected, initialised or woken";
    // The logged error shows that the installer reached its throw, and so had already recorded its
    // two objects.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The installer broke")));
    EXPECT_FALSE(context->IsInitialized());
    EXPECT_FALSE(root->GetComponent<LifetimeProbe>()->IsActiveAndEnabled());
    for (const std::weak_ptr<Object>& handed : Services::Get<HandedObjects>().objects) {
        EXPECT_TRUE(handed.expired()) << "the context keeps nothing that its installer bound or queued";
    }

    // Switching off a context that did start disposes its objects, as the test above shows; here
    // both calls must pass without steps or errors.
    root->SetActive(false);
    root->DestroyImmediate();
    EXPECT_THAT(LifetimeJournal::Take(), testing::IsEmpty()) << "and has nothing to dispose";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InstantiatorTest, AnEarlyObjectTakesItsTurnAndALateOneIsReported) {
    const Ref<GameObject> root = Spawn(R"({"name": "A", "components": [{"type": "StandaloneContext"},
        {"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"}, {"type": "EarlyInstantiator"}, {"type": "LifetimeProbe"}],
        "children": [{"name": "B", "components": [{"type": "LifetimeProbe", "order": 10}]}]})");
    // The early object joins the common sort instead of starting at once: A 0, Plain 5, B 10.
    EXPECT_THAT(TakeSteps("init"), ElementsAre("A init", "Plain init", "B init"));

    root->SetActive(false);
    // The context's objects are disposed by now. The late object is reported by its type name, and
    // the journal gains no "Plain init" and no second "Plain dispose" for it.
    root->GetComponent<Context>()->GetInstantiator()->InstantiateObject<PlainLifetimeProbe>();
    EXPECT_THAT(LifetimeJournal::Take(), ElementsAre("B dispose", "Plain dispose", "A dispose"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlainLifetimeProbe")));
}

}
}
