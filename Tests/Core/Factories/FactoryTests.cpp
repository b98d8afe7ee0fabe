/*
 * Checks how assets are matched by id and how factories turn a model into a game object. The
 * fixture writes four templates that differ in name alone, so the name of a created object tells
 * which entry of a factory was chosen. Factories are loaded from JSON, where the type names come
 * from the registrations below.
 */
#include "Core/Factories/CompositeModelFactory.h"
#include "Core/Factories/ModelRefToGameObjectFactory.h"
#include "Core/Instance/ScriptableInstanceContainer.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class IEdible {
public:
    virtual ~IEdible() = default;
};

class Fruit : public BaseScriptableObject, public IEdible, public IInstanceFactory<Object> {
public:
    // Naming IEdible here lets a value map keyed by the interface apply to fruit; Pear and Plum
    // name just Fruit and reach the interface through it.
    static void Describe(Type<Fruit>& type) { type.Is<BaseScriptableObject, IEdible>(); }

    // An asset without a GUID gives no instance, which GetInstance turns into an
    // InvalidOperationError.
    std::shared_ptr<Object> CreateInstance(Instantiator& instantiator) override {
        return GUID().empty() ? nullptr : instantiator.InstantiateObject<Object>();
    }
};

class Pear final : public Fruit {};
class Plum final : public Fruit {};
// Fixes the template's model type, so that JSON can name the factory.
class FruitFactory final : public ModelRefToGameObjectFactory<Fruit> {};

KESTRANE_TYPE(IEdible);
KESTRANE_TYPE(Fruit);
KESTRANE_TYPE(Pear, Fruit);
KESTRANE_TYPE(Plum, Fruit);
KESTRANE_TYPE(FruitFactory, ModelRefToGameObjectFactory<Fruit>);

class ModelFactoryTest : public ContextTest {
protected:
    ModelFactoryTest() {
        for (const std::string name : {"ByInterface", "ByBase", "ByAsset", "Default"}) {
            // The position of 1, 1 lets a test see whether a template's own place was kept.
            WriteContent(name + ".template.json", R"({"position": [1, 1], "name": ")" + name + "\"}");
        }
    }

    // Makes a new asset on each call, so two calls with one id give distinct objects that can
    // match by id alone.
    template <class T>
    static std::shared_ptr<T> WithId(const std::string& id) {
        auto asset = std::make_shared<T>();
        asset->SetIdentity(id, id);
        return asset;
    }
};

TEST_F(ModelFactoryTest, AssetsWithOneIdAreEqualAndShareAnInstance) {
    const auto instances = BindNewComponent<ScriptableInstanceContainer<Object>>();

    EXPECT_EQ(instances->GetInstance(WithId<Pear>("a")), instances->GetInstance(WithId<Pear>("a")));
    EXPECT_NE(instances->GetInstance(WithId<Pear>("a")), instances->GetInstance(WithId<Pear>("b")));
    EXPECT_EQ(instances->GetInstances().size(), 2);
    EXPECT_THROW(instances->GetInstance(WithId<Pear>("")), InvalidOperationError);

    EXPECT_TRUE(*WithId<Pear>("a") == *WithId<Plum>("a"));
    // Equals through Object also looks at the type, unlike the == above, which matches a Pear with
    // a Plum. The cast selects that overload.
    EXPECT_FALSE(WithId<Pear>("a")->Equals(static_cast<const Object&>(*WithId<Plum>("a"))));
    EXPECT_FALSE(*WithId<Pear>("") == *WithId<Pear>(""));
}

TEST_F(ModelFactoryTest, TheNearestTypeDecidesEvenWithoutATemplate) {
    const auto factory =
        MakeAsset<BaseModelFactory>("Factory", R"({"type": "ModelSubclassToGameObjectFactory", "id": "f",
        "_valueMap": [["IEdible", "ByInterface"], ["Fruit", "ByBase"], ["Plum", null]], "_default": "Default"})");
    // Neither registered nor an asset, so it can match through the interface alone.
    struct Bread : Object, IEdible {};

    // Pear has no entry. Its base Fruit is nearer than the interface Fruit implements, so ByBase
    // wins.
    EXPECT_EQ(factory->Create(WithId<Pear>("a"), GetInstantiator())->Name(), "ByBase");
    EXPECT_EQ(factory->Create(std::make_shared<Bread>(), GetInstantiator())->Name(), "ByInterface");
    EXPECT_EQ(factory->Create(std::make_shared<Object>(), GetInstantiator())->Name(), "Default");
    // The null entry for Plum is an answer in itself: neither Fruit's template nor the default
    // steps in.
    EXPECT_FALSE(factory->Create(WithId<Plum>("a"), GetInstantiator()));
}

TEST_F(ModelFactoryTest, ACompositeTakesTheFirstAnswerOrPlacesItsDefaultLocally) {
    const auto pear = MakeAsset<Pear>("Pear", R"({"type": "Pear", "id": "pear"})");
    WriteContent("Fruits.asset.json",
                 R"({"type": "FruitFactory", "id": "fruits", "_valueMap": [["Pear", "ByAsset"]]})");
    const auto factory = MakeAsset<BaseModelFactory>(
        "All", R"({"type": "CompositeModelFactory", "id": "all", "_factories": ["Fruits"], "_default": "Default"})");
    const Ref<GameObject> parent = Spawn(R"({"position": [10, 0]})");

    // The listed factory knows Pear and puts it at the world position given, whatever the parent's
    // place.
    EXPECT_EQ(factory->Create(pear, GetInstantiator(), parent, {5, 5, 0})->GetTransform()->Position(),
              Vector3(5, 5, 0));
    // A plain Object is no Fruit, so the default is used. It ignores the given position and keeps
    // the template's own under the parent: 10 + 1 = 11, 0 + 1 = 1.
    EXPECT_EQ(
        factory->Create(std::make_shared<Object>(), GetInstantiator(), parent, {5, 5, 0})->GetTransform()->Position(),
        Vector3(11, 1, 0));
}

}
}
