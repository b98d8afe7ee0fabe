/*
 * Checks how a container picks one binding out of many, when scene components are looked up, and
 * how the project context is made, shared and disposed. The first test chains containers by hand;
 * the others go through the fixture's context. The project context tests write a catalog and a
 * template, restart, and then ask for the instance. Lifecycle steps collect in the shared
 * LifetimeJournal, and Take empties it, so an expectation covers what happened since the previous
 * Take. The probe and installer types named in the templates are registered in
 * InstantiatorTests.cpp.
 */
#include "Core/DependencyInjection/Bindings.h"
#include "Core/DependencyInjection/ContextId.h"
#include "Core/DependencyInjection/ProjectContext.h"
#include "Tests/Core/DependencyInjection/LifetimeProbe.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using ContainerTest = ContextTest;

// Adds the bindings in list order and keeps duplicates, since the order is what decides the
// winner. A null name still adds a binding, one that holds a null object, which differs from
// having no binding at all.
std::shared_ptr<DependencyContainer> ContainerWith(const std::vector<std::pair<BindingId, const char*>>& bindings,
                                                   std::vector<std::shared_ptr<DependencyContainer>> parents = {}) {
    auto container = std::make_shared<DependencyContainer>(std::move(parents));
    for (const auto& [id, name] : bindings) {
        container->AddBinding(typeid(ContextId), std::make_shared<InstanceBinding>(
                                                     name ? std::make_shared<ContextId>(name) : nullptr, id));
    }
    return container;
}

TEST_F(ContainerTest, TheFirstBindingWinsAndParentsAreSearchedDepthFirst) {
    const auto project = ContainerWith({{{}, "project"}, {"deep", "project"}, {"null", "project"}});
    const auto first = ContainerWith({}, {project});
    const auto second = ContainerWith({{"deep", "second"}, {"", "second"}});
    const auto scene = ContainerWith({{{}, "scene"}, {{}, "later"}, {"null", nullptr}}, {first, second});

    EXPECT_EQ(scene->Resolve<ContextId>()->Id(), "scene");
    // Neither scene nor first binds "deep", but first's parent does, and that branch is finished
    // before second is tried. A search level by level would give "second".
    EXPECT_EQ(scene->Resolve<ContextId>("deep")->Id(), "project");
    // An empty string is an id of its own: the scene's bindings without an id don't answer for it.
    EXPECT_EQ(scene->Resolve<ContextId>("")->Id(), "second");
    // A binding to null counts as found and ends the search, so the project's "null" is not
    // reached.
    EXPECT_EQ(scene->Resolve<ContextId>("null"), nullptr);
    EXPECT_EQ(second->ResolveOptional<ContextId>(), nullptr);
}

TEST_F(ContainerTest, OnlyTheExactContractResolves) {
    const Ref<PlainLifetimeProbe> probe = Bind<IInitable>(std::make_shared<PlainLifetimeProbe>());
    // The probe is no ContextId, yet binding it is accepted; the mismatch surfaces as
    // InvalidCastError at the resolve below.
    Bind<ContextId>(probe);
    Bind(std::vector{1, 2});

    // The second operand rules out a match between two nulls.
    EXPECT_TRUE(Resolve<IInitable>() == probe && probe);
    EXPECT_THAT(Resolve<std::vector<int>>(), ElementsAre(1, 2));
    EXPECT_THROW(Resolve<ContextId>(), InvalidCastError);
    EXPECT_THAT([&] { Resolve<IDisposable>("Moves"); },
                ThrowsMessage<InvalidOperationError>(
                    StrEq("[IoC] Failed to resolve object of type IDisposable with id 'Moves'")));
}

TEST_F(ContainerTest, SceneComponentsAreFoundAtTheFirstResolveThatSucceeds) {
    BindSceneComponents<IObjectLifetimeOrderProvider>();
    GetContext().BindSceneComponentList<LifetimeProbe>();
    // No probe exists yet. This failure must not be remembered, because the same contract is
    // resolved successfully further down.
    EXPECT_THAT([&] { Resolve<IObjectLifetimeOrderProvider>(); },
                ThrowsMessage<InvalidOperationError>(StrEq("[IoC] Component of type 'IObjectLifetimeOrderProvider' is "
                                                           "not found for context 'TestContext (StandaloneContext)'")));

    const auto inactive = Instantiate<LifetimeProbe>(R"({"active": false, "components": [{"type": "LifetimeProbe"}]})");
    // The first resolve of the list fixes its content: the probe spawned next is missing from the
    // same list below. Inactive objects are found as well.
    EXPECT_THAT(Resolve<std::vector<Ref<LifetimeProbe>>>(), ElementsAre(inactive));
    Instantiate(R"({"components": [{"type": "LifetimeProbe"}]})");

    EXPECT_EQ(Resolve<IObjectLifetimeOrderProvider>(), inactive);
    EXPECT_THAT(Resolve<std::vector<Ref<LifetimeProbe>>>(), ElementsAre(inactive));
}

TEST_F(ContainerTest, TheProjectContextIsMadeOnceUntilItIsDisposed) {
    WriteContent("Catalog.json",
                 std::string(R"({"addresses": {")") + ProjectContext::AddressablePath + R"(": "Project"}})");
    WriteContent("Project.template.json", R"({"name": "P", "components": [{"type": "ProjectContext"},
        {"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"}, {"type": "LifetimeProbe"}]})");
    Restart();

    const Ref<ProjectContext> first = ProjectContext::Instance();
    EXPECT_EQ(ProjectContext::Instance(), first);
    EXPECT_EQ(first->GetGameObject()->GetScene(), SceneManager::PersistentScene());
    ProjectContext::DisposeContext();

    // Take has to run before the next Instance call, which builds a new context from the same
    // template and would add its own steps. One inject, init and wake for two requests shows that
    // they shared one context.
    EXPECT_THAT(LifetimeJournal::Take(), ElementsAre("P inject", "P init", "P wake", "P dispose"));
    EXPECT_NE(ProjectContext::Instance(), first);
}

TEST_F(ContainerTest, AProjectContextWhoseInstallerFailsIsNotKeptAndEachRequestGetsTheInstallersError) {
    WriteContent("Catalog.json",
                 std::string(R"({"addresses": {")") + ProjectContext::AddressablePath + R"(": "Project"}})");
    WriteContent("Project.template.json", R"({"name": "P", "components": [
        {"type": "ProjectContext", "_installers": ["."]}, {"type": "FailingInstaller"},
        {"type": "ObjectLifetimeHandler", "_objectsCollectionType": "Prefab"}, {"type": "LifetimeProbe"}]})");
    Restart();

    // The second round proves that the failed context was dropped: had it been kept, Instance
    // would return it instead of throwing again.
    for (int request = 0; request < 2; ++request) {
        EXPECT_THAT([] { ProjectContext::Instance(); },
                    ThrowsMessage<std::runtime_error>(StrEq("The installer broke")));
        RunFrames();
        // Inactive objects are included, so a leftover that was merely switched off would be found
        // too.
        EXPECT_FALSE(SceneManager::FindFirst<ProjectContext>(Inactive::Include));
    }
    EXPECT_THAT(LifetimeJournal::Take(), testing::IsEmpty());
    // Besides being thrown to the caller, the failure is logged once per request.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("The installer broke"), testing::HasSubstr("The installer broke")));
}

}
}
