/*
 * Checks the order of component callbacks, the lifetime of objects, cloning, and the placement of
 * transforms and rectangles. Recorder components spawned from JSON write "label.Callback" lines
 * into one CallbackJournal held by Services, and then call its meddle action, through which a test
 * can interfere in the middle of a callback. Tests empty the journal with Take after each step, so
 * an expectation covers only what happened since the last one.
 */
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

struct CallbackJournal {
    std::vector<std::string> lines;
    /// Runs inside every callback, after it is noted.
    Action<Component&, std::string_view> meddle;

    static std::vector<std::string> Take() { return std::exchange(Services::Get<CallbackJournal>().lines, {}); }
};

class CallbackRecorder final : public Component {
public:
    static void Describe(Type<CallbackRecorder>& type) {
        type.Is<Component>().Field("label", &CallbackRecorder::label).Field("other", &CallbackRecorder::other);
    }

    std::string label;
    Ref<CallbackRecorder> other;

private:
    void Note(std::string_view callback) {
        auto& journal = Services::Get<CallbackJournal>();
        journal.lines.push_back(label + "." + std::string(callback));
        // Runs after the line is stored, so a callback is counted even if meddle throws or
        // destroys this component. An empty meddle does nothing.
        journal.meddle(*this, callback);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnTransformParentChanged() override { Note("Parent"); }
    void OnApplicationFocus(bool /*hasFocus*/) override { Note("Focus"); }
    void OnApplicationPause(bool /*isPaused*/) override { Note("Pause"); }
};

KESTRANE_TYPE(CallbackRecorder);

class LifecycleTest : public EngineTest {
protected:
    // The root is inactive, so nothing wakes until a test activates it. "off" is disabled and
    // shows which callbacks reach a disabled component. "a" and "b" refer to each other, "./Child"
    // leading down and "/" back to the root, which the cloning test relies on.
    static constexpr std::string_view Family = R"({"active": false,
        "components": [{"type": "CallbackRecorder", "label": "a", "other": "./Child"},
                       {"type": "CallbackRecorder", "label": "off", "enabled": false}],
        "children": [{"name": "Child", "components": [{"type": "CallbackRecorder", "label": "b", "other": "/"}]}]})";

    static void Meddle(const Action<Component&, std::string_view>& meddle) {
        Services::Get<CallbackJournal>().meddle = meddle;
    }
};

TEST_F(LifecycleTest, CallbacksComeInTheDocumentedOrder) {
    const Ref<GameObject> family = Spawn(Family);
    family->SetActive(true);
    // Each component gets Enable right after its own Awake, before the next one wakes. The
    // disabled one is awakened but not enabled.
    EXPECT_THAT(CallbackJournal::Take(), ElementsAre("a.Awake", "a.Enable", "off.Awake", "b.Awake", "b.Enable"));

    RunFrames(2);
    // The first frame has no Fixed step. In the second, Fixed comes before Update.
    EXPECT_THAT(CallbackJournal::Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late",
                                                     "a.Fixed", "b.Fixed", "a.Update", "b.Update", "a.Late", "b.Late"));

    // Losing focus also pauses: every component hears Focus before the first hears Pause. Disabled
    // components receive both.
    Application::ReportFocus(false);
    EXPECT_THAT(CallbackJournal::Take(),
                ElementsAre("a.Focus", "off.Focus", "b.Focus", "a.Pause", "off.Pause", "b.Pause"));

    family->GetTransform()->SetParent(GameObject::Create()->GetTransform());
    EXPECT_THAT(CallbackJournal::Take(), ElementsAre("a.Parent", "off.Parent", "b.Parent"));

    family->DestroyImmediate();
    // Disable goes from the child up to the root, Destroy from the root down. "off" was never
    // enabled, so it gets Destroy alone.
    EXPECT_THAT(CallbackJournal::Take(),
                ElementsAre("b.Disable", "a.Disable", "a.Destroy", "off.Destroy", "b.Destroy"));
}

// Tries every deed at every moment, 42 combinations, each in a scene of its own. Whatever the deed
// does, Enable must be paired with Disable and Awake with Destroy.
TEST_F(LifecycleTest, AnObjectMayEndItselfOrThrowInAnyCallback) {
    const std::vector<Action<Component&>> deeds{
        [](Component& self) { self.GetGameObject()->DestroyImmediate(); },
        [](Component& self) { self.GetGameObject()->Destroy(); },
        [](Component& self) { self.DestroyImmediate(); },
        [](Component& self) { self.GetGameObject()->SetActive(false); },
        [](Component& /*self*/) { SceneManager::Unload(SceneManager::ActiveScene()); },
        [](Component& /*self*/) { throw InvalidOperationError("on purpose"); },
    };
    for (const std::string_view moment : {"Awake", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
        for (const Action<Component&>& deed : deeds) {
            const Ref<Scene> scene = SceneManager::CreateScene("Stage");
            const Ref<GameObject> family = Spawn(Family);
            Meddle([&](Component& self, std::string_view callback) {
                if (callback == moment) {
                    deed(self);
                }
            });
            family->SetActive(true);
            RunFrames(2);
            // The deed may already have unloaded this scene or destroyed the family, so a repeated
            // unload has to be harmless. The frame after it completes what is still pending, so
            // that family->Name() throws.
            SceneManager::Unload(scene);
            RunFrames();
            // The action captures the loop's moment and deed by reference, so it must be gone
            // before they are.
            Meddle(nullptr);

            const std::vector<std::string> lines = CallbackJournal::Take();
            const auto count = [&lines](std::string_view end) {
                return std::ranges::count_if(lines, [end](const std::string& line) { return line.ends_with(end); });
            };
            EXPECT_EQ(count("Enable"), count("Disable")) << moment;
            EXPECT_EQ(count("Awake"), count("Destroy")) << moment;
            EXPECT_THROW(family->Name(), NullReferenceError) << moment;
            // Each also accepts an empty list, which is what the deeds that don't throw must
            // leave.
            EXPECT_THAT(TakeErrors(), testing::Each("InvalidOperationError: on purpose")) << moment;
        }
    }
}

TEST_F(LifecycleTest, ADestroyedObjectLastsUntilTheEndOfTheFrame) {
    const Ref<GameObject> later = GameObject::Create("Later");
    const Ref<GameObject> now = GameObject::Create("Now");
    later->Destroy();
    // Asking twice is allowed and changes nothing.
    later->Destroy();
    now->DestroyImmediate();
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    // The reference already tests false, yet the object can still be read until the frame ends.
    // After that, access throws.
    EXPECT_EQ(now->Name(), "Now");

    RunFrames();
    EXPECT_FALSE(later);
    EXPECT_THROW(now->Name(), NullReferenceError);
}

TEST_F(LifecycleTest, ClonesPointInsideThemselvesEvenWhenCloningNests) {
    const Ref<GameObject> original = Spawn(Family);
    const Ref<GameObject> holder = GameObject::Create();
    // Under an inactive holder the original can be switched on without waking. Its clones do wake,
    // inside Clone, so the callbacks below fire while the outer clone is still being made.
    holder->SetActive(false);
    original->GetTransform()->SetParent(holder->GetTransform());
    original->SetActive(true);

    Ref<GameObject> inner;
    bool isNested = false;
    Meddle([&](Component& /*self*/, std::string_view /*callback*/) {
        // The flag is set before the inner Clone runs, because the callbacks of that clone come
        // through here too and would otherwise clone without end.
        if (!std::exchange(isNested, true)) {
            inner = original->Clone();
        }
    });
    const Ref<GameObject> outer = original->Clone();
    Meddle(nullptr);

    for (const Ref<GameObject>& clone : {outer, inner}) {
        const Ref<CallbackRecorder> top = clone->GetComponent<CallbackRecorder>();
        // Each clone's "other" must lead to its own child and back, not to the original or to the
        // other clone.
        EXPECT_TRUE(top->other->GetTransform()->Parent() == clone->GetTransform());
        EXPECT_TRUE(top->other->other == top);
    }
}

TEST_F(LifecycleTest, ReparentingKeepsTheChosenPlacementAndMovesAreFlagged) {
    const Ref<Transform> parent = Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2})")->GetTransform();
    const Ref<Transform> child = Spawn(R"({"position": [10, 4]})")->GetTransform();

    child->SetParent(parent);
    // The world placement is kept by default. The child is (0, 4) away from the parent; turned
    // back by 90 degrees that is (4, 0), and divided by the scale of 2 it is (2, 0). A parent
    // can't be placed under its own child.
    EXPECT_TRUE(Math::Approximately(child->LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Math::Approximately(child->WorldScale(), {1, 1, 1}));
    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);

    child->ClearChanged();
    parent->SetLocalPosition({});
    // Moving the parent alone flags the child as well.
    EXPECT_TRUE(child->HasChanged());
    EXPECT_TRUE(Math::Approximately(child->Position(), {0, 4, 0}));

    // Keep::Local carries the local (2, 0, 0) over unchanged, so it becomes the world position.
    child->SetParent(nullptr, Keep::Local);
    EXPECT_TRUE(Math::Approximately(child->Position(), {2, 0, 0}));
}

// The panel spans -100 to 100 by -50 to 50. The bar stretches over its width less 20, so it starts
// at x = -90; its top is 5 below the panel's, at 45, and its bottom 30 lower, at 15. At 400 by 300
// the upper right corner is (190, 145).
TEST_F(LifecycleTest, RectanglesFollowTheirParent) {
    const Ref<GameObject> panel = Spawn(R"({"rect": {"size": [200, 100]}, "children": [{"name": "Bar",
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -5], "size": [-20, 30]}}]})");
    const auto bar = panel->GetTransform()->Find("Bar").As<RectTransform>();
    EXPECT_EQ(bar->WorldCorners()[0], Vector3(-90, 15, 0));

    panel->GetComponent<RectTransform>()->SetSize({400, 300});
    EXPECT_EQ(bar->WorldCorners()[2], Vector3(190, 145, 0));
    bar->SetPosition({0, 0, 0});
    // The pivot now lies at the panel's centre, 150 below the top edge to which the bar is
    // anchored.
    EXPECT_EQ(bar->AnchoredPosition(), Vector2(0, -150));
}

}
}
