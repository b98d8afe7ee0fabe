/*
 * Checks that each installer factory picks the entry listed for what it is asked about and falls
 * back to its default otherwise. Apart from the converters factory, which is a plain object, each
 * factory is an asset made from JSON, and the test first writes the content that this JSON refers
 * to by path, or by path and entry name.
 */
#include "Core/Inventory/ProductPack.h"
#include "Game/Installers/ConvertersFactory.h"
#include "Game/Installers/LevelBackgroundPrefabsFactory.h"
#include "Game/Installers/ProductPackFactory.h"
#include "Game/Installers/SceneReferencePlatformFactory.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

using Game::Runtime::ConvertersFactory;
using Game::Runtime::LevelBackgroundPrefabsFactory;
using Game::Runtime::ProductPackFactory;
using Game::Runtime::SceneReferencePlatformFactory;

class FactoriesTest : public ContextTest {};

// The first version is older than, equal to and newer than the fixed second one, and the list of
// converters is empty each time.
TEST_F(FactoriesTest, SavesOfEveryVersionNeedNoConversion) {
    ConvertersFactory factory;
    for (const char* version : {"0.1", "1.0.0", "2.5"}) {
        EXPECT_TRUE(factory.CreateConverters(Version::Parse(version), Version::Parse("1.0.0")).empty()) << version;
    }
}

TEST_F(FactoriesTest, ABackgroundIsTheOneListedForTheLevelElseTheDefault) {
    WriteContent("Test/Levels.assets.json", R"({
        "One": {"type": "Level", "id": "test.one"}, "Two": {"type": "Level", "id": "test.two"}})");
    // Empty templates are enough, since only the key of the chosen prefab is compared.
    WriteContent("Test/Plain.template.json", "{}");
    WriteContent("Test/Garden.template.json", "{}");
    const auto factory = MakeAsset<LevelBackgroundPrefabsFactory>("Test/Backgrounds", R"({
        "type": "LevelBackgroundPrefabsFactory", "id": "test.backgrounds", "_default": "Test/Plain",
        "_prefabsMap": [{"level": "Test/Levels#Two", "prefab": "Test/Garden"}]})");
    // The map lists this level by its address, Test/Levels#Two, while the lookup gives its id, so
    // comparing the two texts alone would miss it and return Test/Plain.
    EXPECT_EQ(factory->GetPrefab(LevelReference("test.two")).Key(), "Test/Garden") << "levels match by id";
    EXPECT_EQ(factory->GetPrefab(LevelReference("Test/Levels#One")).Key(), "Test/Plain");
    // A reference to no level must match no entry and still give the default, not fail.
    EXPECT_EQ(factory->GetPrefab(LevelReference()).Key(), "Test/Plain");
}

TEST_F(FactoriesTest, ASceneIsTheOneMappedToThePlatformElseTheDefault) {
    // The scenes named here are never written, as the test only asks which reference is chosen and
    // does not load it.
    WriteContent("Test/Scenes.assets.json", R"({
        "Store": {"type": "SceneReference", "id": "test.store", "_sceneGuid": "Test/Store"},
        "Other": {"type": "SceneReference", "id": "test.other", "_sceneGuid": "Test/Other"}})");
    const auto factory = MakeAsset<SceneReferencePlatformFactory>("Test/ByPlatform", R"({
        "type": "SceneReferencePlatformFactory", "id": "test.by-platform", "_default": "Test/Scenes#Other",
        "_sceneReferenceMap": [["Android", "Test/Scenes#Store"]]})");
    EXPECT_EQ(factory->GetSceneReference(Platform::Android)->Id(), "test.store");
    // iOS has no pair in the map, so it gets the default.
    EXPECT_EQ(factory->GetSceneReference(Platform::IOS)->Id(), "test.other");
}

TEST_F(FactoriesTest, APackGetsItsOwnViewAndAnythingElseTheDefaultOne) {
    WriteContent("Test/Packs.assets.json", R"({
        "Coins": {"type": "ProductPack", "id": "test.coins"}, "Gems": {"type": "ProductPack", "id": "test.gems"}})");
    // Each template names its root object after itself, which is how the made object shows which
    // template it came from.
    WriteContent("Test/CoinsView.template.json", R"({"name": "CoinsView"})");
    WriteContent("Test/DefaultView.template.json", R"({"name": "DefaultView"})");
    const auto factory = MakeAsset<ProductPackFactory>("Test/PackViews", R"({
        "type": "ProductPackFactory", "id": "test.pack-views", "_defaultItem": "Test/DefaultView",
        "_packPrefabItems": [{"productPack": "Test/Packs#Coins", "prefab": "Test/CoinsView"}]})");
    const auto coins = Assets::Load<ProductPack>("Test/Packs#Coins");
    const auto gems = Assets::Load<ProductPack>("Test/Packs#Gems");
    // One listed pack, one pack that is not listed, a value that is no pack at all, and an empty
    // one. The last three must all end at the default view, so the factory may not assume that its
    // model holds a pack.
    const std::pair<Variant, const char*> cases[] = {
        {coins, "CoinsView"}, {gems, "DefaultView"}, {Variant(7), "DefaultView"}, {Variant(), "DefaultView"}};
    for (const auto& [model, view] : cases) {
        const Ref<GameObject> made = factory->Create(model, GetInstantiator());
        // Stops the test on a null object, which the next line would dereference.
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Name(), view);
    }
}

}
}
