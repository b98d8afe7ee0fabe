/*
 * Tries utility helpers on small inputs whose results can be worked out by hand: calls and fields
 * reached by name, components gathered around hubs, rectangle geometry, parsing and formatting,
 * cached data and errors with call stacks. The reflection and hub tests share one component type,
 * and the screen test has a fixture of its own because it needs a camera and a canvas.
 */
#include "Core/General/DataCache.h"
#include "Core/General/EventProvider.h"
#include "Core/ObjectLifetime/IInitable.h"
#include "Core/Utils/CryptographyUtils.h"
#include "Core/Utils/ExecutionUtils.h"
#include "Core/Utils/GUILayoutUtils.h"
#include "Core/Utils/HubUtils.h"
#include "Core/Utils/MathUtils.h"
#include "Core/Utils/PlatformUtils.h"
#include "Core/Utils/RectUtils.h"
#include "Core/Utils/ReflectionUtils.h"
#include "Core/Utils/SceneUtils.h"
#include "Core/Utils/StackTraceUtils.h"
#include "Engine/Device/StudioPlugin.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/InterfaceTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;

using CoreUtilsTest = EngineTest;

// Gives the reflection test its cases: two overloads under one name, a method that throws, a
// private list and a public number. Describe is a member, so it can take the address of the
// private list.
class Reflected final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<Reflected>& type) {
        type.Is<BaseBehaviour, IInitable>()
            .Field("_numbers", &Reflected::_numbers)
            .Field("open", &Reflected::open)
            .Method("Take", &Reflected::TakeComponent)
            .Method("Take", &Reflected::TakeTransform)
            .Method("Init", &Reflected::Init);
    }

    void Init() override { throw IoError("inside"); }
    int TakeComponent(Ref<Component> /*component*/) { return 1; }
    int TakeTransform(Ref<Transform> /*transform*/) { return 2; }

    int open = 0;

private:
    std::vector<int> _numbers;
};

KESTRANE_TYPE(Reflected);

TEST_F(CoreUtilsTest, MembersAreReachedByName) {
    Reflected& object = *Spawn("{}")->AddComponent<Reflected>();
    EXPECT_THAT(
        ReflectionUtils::EnumerateTypeHierarchy(object.GetType()),
        ElementsAre(&TypeOf<Reflected>(), &TypeOf<IInitable>(), &TypeOf<BaseBehaviour>(), &TypeOf<Component>()));

    // The argument's type picks the overload: the object itself gives 1, its transform 2.
    EXPECT_EQ(ReflectionUtils::Invoke<int>(object, "Take", false, {&object}), 1);
    EXPECT_EQ(ReflectionUtils::Invoke<int>(object, "Take", false, {object.GetTransform()}), 2);
    // No overload takes a number. With true, the failed match yields a default 0 instead of an
    // error.
    EXPECT_EQ(ReflectionUtils::Invoke<int>(object, "Take", true, {3}), 0);
    EXPECT_THROW(ReflectionUtils::Invoke(object, "Give", false), ArgumentError);
    // The flag hides a failed lookup, not what the method itself throws, and the error keeps its
    // type.
    EXPECT_THROW(ReflectionUtils::Invoke(object, "Init", true), IoError);

    ReflectionUtils::SetSerializedField(object, "_numbers", std::vector{4, 5});
    EXPECT_EQ(ReflectionUtils::GetArrayValueAt(&object, "_numbers", 1).As<int>(), 5);
    // The list holds two values, so index 2 is one past the end and reads as null.
    EXPECT_TRUE(ReflectionUtils::GetArrayValueAt(&object, "_numbers", 2).IsNull());
    EXPECT_THROW(ReflectionUtils::GetArrayValueAt(&object, "open", 0), ArgumentError);
    EXPECT_THROW(ReflectionUtils::SetSerializedField(object, "open", 1), ArgumentError);
}

TEST_F(CoreUtilsTest, AHubGathersBreadthFirstAndStopsAtNestedHubs) {
    WriteContent("A.scene.json", R"({"roots": [{"name": "Root", "components": [{"type": "EventProvider"}], "children": [
        {"name": "A", "children": [{"name": "Deep", "components": [{"type": "Reflected"}]}]},
        {"name": "Hub", "components": [{"type": "Reflected"}, {"type": "EventProvider"}], "children": [{"components": [{"type": "Reflected"}]}]},
        {"name": "Off", "active": false, "components": [{"type": "Reflected"}]}]}]})");
    const Ref<Scene> scene = SceneManager::Load("A");
    const auto gather = [&](bool includeHubs) {
        std::vector<Ref<BaseBehaviour>> found;
        HubUtils<BaseBehaviour, EventProvider>::FindComponents(found, scene->RootObjects().front(), includeHubs);
        std::string names;
        for (const Ref<BaseBehaviour>& component : found) {
            names += component->Name() + " ";
        }
        return names;
    };

    // Root's own EventProvider counts as a BaseBehaviour, A has none, the nested Hub is left out
    // with its child, and Off is found though inactive. Deep lies a level lower, so it comes last.
    EXPECT_EQ(gather(false), "Root Off Deep ");
    // Now Hub adds one entry, though it holds two behaviours, and its child still stays out.
    EXPECT_EQ(gather(true), "Root Hub Off Deep ");
    EXPECT_EQ(SceneUtils::FindObjectWithPath(scene, "/Root/A/Deep/")->Name(), "Deep");
    // A path must begin at a root object; slashes at its ends, as above, do no harm.
    EXPECT_FALSE(SceneUtils::FindObjectWithPath(scene, "A/Deep"));
    // Deep, Hub and Hub's unnamed child; Off is inactive and skipped.
    EXPECT_EQ(SceneUtils::GetComponentsOnScene<Reflected>(scene, Inactive::Skip).size(), 3);
}

TEST_F(CoreUtilsTest, RectanglesAreFittedScaledAndMovedApart) {
    const Rect box{0, 0, 10, 10};
    // A rectangle that fits is moved: 8 + 4 = 12 is 2 too far, so it starts at 6. One that is too
    // wide, as below, is cut to the box's 10.
    EXPECT_EQ(RectUtils::GetIncapsulated({8, 8, 4, 4}, box), (Rect{6, 6, 4, 4}));
    EXPECT_EQ(RectUtils::GetIncapsulated({-5, 2, 20, 3}, box), (Rect{0, 2, 10, 3}));
    // Growth is about the centre (1, 1), so the corner moves from 0 to -1.
    EXPECT_EQ(RectUtils::ScaleSizeBy({0, 0, 2, 2}, 2), (Rect{-1, -1, 4, 4}));
    EXPECT_EQ(RectUtils::CreateBoundingRect(std::array{Vector2(3, 4), Vector2(1, 6)}), (Rect{1, 4, 2, 2}));
    EXPECT_FALSE(RectUtils::Contains(box, box));
    EXPECT_FALSE(RectUtils::Overlaps(box, {9.999F, 0, 1, 1}, 2));

    EXPECT_NEAR(RectUtils::GetDisplacementDistance(box, {7, 0, 10, 10}, {1, 0}), 3, 1e-4);
    EXPECT_NEAR(RectUtils::GetDisplacementDistance(box, {2, 2, 2, 2}, {-1, 0}), 8, 1e-4);
    EXPECT_EQ(RectUtils::GetDisplacementDistance(box, {20, 20, 1, 1}, {1, 0}), 0);
    EXPECT_EQ(RectUtils::ClosestPointInDirection({-1, -1, 2, 2}, {}), Vector2());
}

using ScreenRectTest = InterfaceTest;

TEST_F(ScreenRectTest, RectanglesGoBetweenTheWorldAndTheScreen) {
    // The camera shows the world from (-3, -4) to (7, 6) on a screen of 400 by 400 pixels.
    const Ref<Camera> camera =
        Spawn(R"({"position": [2, 1, -10], "components": [{"type": "Camera", "_orthographicSize": 5}]})")
            ->GetComponent<Camera>();
    EXPECT_EQ(RectUtils::GetWorldViewportRect(*camera, 4), (Rect{-3, -4, 10, 10}));
    // 400 pixels over 10 units is 40 a unit: 5 units make 200 pixels, and 100 pixels make 2.5
    // units.
    EXPECT_EQ(RectUtils::WorldToScreen({-3, -4, 5, 2.5F}, *camera), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(RectUtils::ScreenToWorld({200, 200, 100, 100}, *camera), (Rect{2, 1, 2.5F, 2.5F}));
    std::array points{Vector2(7, 6), Vector2(-3, 1)};
    RectUtils::TransformWorldToScreen(points, *camera);
    EXPECT_THAT(points, ElementsAre(Vector2(400, 400), Vector2(0, 200)));
    RectUtils::TransformScreenToWorld(points, *camera);
    EXPECT_THAT(points, ElementsAre(Vector2(7, 6), Vector2(-3, 1)));

    SpawnCanvas(R"({"name": "Tile", "rotation": 45, "rect": {"size": [100, 100]}})");
    const Ref<RectTransform> tile = Find<RectTransform>("Tile");
    const Rect onScreen = RectUtils::GetScreenBoundingRect(*tile, *tile->GetComponentInParent<Canvas>());
    // A square of 100 turned by 45 degrees fills a box as wide as its diagonal, about 141.4.
    EXPECT_NEAR(onScreen.width, 100 * std::sqrt(2.0F), 1e-3);
    EXPECT_NEAR(onScreen.height, onScreen.width, 1e-3);
    EXPECT_NEAR(glm::distance(onScreen.Center(), Vector2(tile->Position())), 0, 1e-3);
}

TEST_F(CoreUtilsTest, SwitchesAnglesLabelsDigestsAndNetworkNamesHaveTheirForms) {
    // A switch starts with - or / and may have a value after =, given without its quotes; a-b
    // starts with neither and is left out.
    EXPECT_THAT(ExecutionUtils::ParseArguments(R"(-quit a-b /level=3 -name="x")"),
                ElementsAre(Pair("quit", ""), Pair("level", "3"), Pair("name", "x")));
    EXPECT_THROW(ExecutionUtils::ParseArguments("-a -a"), ArgumentError);
    EXPECT_EQ(MathUtils::NormalizeAngle(-450), 270);
    // The colour tag carries no alpha, so the 0.5 is lost.
    EXPECT_EQ(GUILayoutUtils::RichTextFormat("Go", {1, 0, 0, 0.5F}, 12, true, false),
              "<size=12><color=#FF0000><b>Go</b></color></size>");
    EXPECT_EQ(CryptographyUtils::ComputeMD5(""), "d41d8cd98f00b204e9800998ecf8427e");

    const auto plugin = std::make_shared<DesktopStudioPlugin>();
    plugin->wiFiSsid = "\"Nest\"";
    plugin->autorotateSetting = 0;
    plugin->NotificationSettingsOpened += [] { throw NotSupportedError("no plugin"); };
    Services::Provide<IStudioPlugin>(plugin);
    EXPECT_EQ(PlatformUtils::GetWiFiSSID(), "Nest");
    EXPECT_FALSE(PlatformUtils::IsAutoRotationAllowed());
    // The handler throws, which must end up as one logged error and not reach the caller.
    PlatformUtils::OpenApplicationSettings();
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(CoreUtilsTest, ACacheAnswersOnlyWithTheTypeThatWasStored) {
    Object key;
    DataCache cache;
    cache.SetData(&key, std::make_shared<std::string>("a"));
    EXPECT_EQ(*cache.GetData<std::string>(&key), "a");
    // A stored string is not an Object, so the answer is null; a TextAsset, stored over it next,
    // does answer as an Asset.
    EXPECT_EQ(cache.GetData<Object>(&key), nullptr);
    cache.SetData(&key, std::make_shared<TextAsset>());
    EXPECT_NE(cache.GetData<Asset>(&key), nullptr);
}

TEST_F(CoreUtilsTest, AnErrorWithACallStackKeepsItsType) {
    const auto error = StackTraceUtils::AttachCallStack(IoError("disk"));
    // Catching IoError shows that the returned error was not cut down to a base type.
    EXPECT_THROW(throw error, IoError);
    EXPECT_THAT(error.stackTrace, testing::EndsWith("\n"));
    EXPECT_EQ(StackTraceUtils::GetStackTrace(1000), "");
}

}
}
