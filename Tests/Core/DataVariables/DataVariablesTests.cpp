/*
 * Tests observable variables and events, the manager that hands them out by asset, the components
 * that use them, and their saving. The manager creates a variable from its asset's default and
 * shares it between requests, either for everyone or per instance id. The fixture binds one
 * manager for each test. The saving test binds a new one at each simulated launch, so a value can
 * survive there only through the save file.
 */
#include "Core/DataVariables/DataVariableEventRaiser.h"
#include "Core/DataVariables/SetVariableActions.h"
#include "Engine/Strings/Format.h"
#include "Tests/Core/Saves/SavingTest.h"

namespace Kestrane::Tests {
namespace {

// Uses the object's name as its id, so a test picks the id simply by naming the object.
class ObjectNameInstanceId final : public InstanceId {
public:
    std::string Id() const override { return Name(); }
};

KESTRANE_TYPE(ObjectNameInstanceId, InstanceId);

class DataVariablesTest : public SavingTest {
protected:
    std::shared_ptr<DataVariableAssetInt> Score() {
        return MakeAsset<DataVariableAssetInt>("Score",
                                               R"({"type": "DataVariableAssetInt", "id": "score", "m_default": 5})");
    }

    Ref<DataVariablesManager> _manager = BindNewComponent<DataVariablesManager>();
};

TEST_F(DataVariablesTest, AChangeIsAnnouncedBeforeAndAfterAndAnEqualValueIsNot) {
    DataVariable<float> variable(0);
    std::vector<std::string> notices;
    variable.OnVariableChanging += [&](float next, float current) {
        notices.push_back(Format("{0}>{1} at {2}", current, next, variable.Variable()));
    };
    variable.OnVariableChanged +=
        [&](float next) { notices.push_back(Format("{0} at {1}", next, variable.Variable())); };
    // Negative zero equals the current 0 and is not announced. The first NaN is a change, and the
    // second counts as equal although NaN differs from itself in plain comparison.
    for (const float value : {-0.0F, NAN, NAN}) {
        variable.SetVariable(value);
    }
    // The first notice still reads the old value from the variable, the second already the new
    // one.
    EXPECT_THAT(notices, testing::ElementsAre("0>NaN at 0", "NaN at NaN"));
}

TEST_F(DataVariablesTest, EachDisposalRemovesOneRegistrationEvenDuringOrAfterTheEvent) {
    auto event = std::make_shared<DataEvent<int>>();
    int sum = 0;
    const Action<int> add = [&](int value) { sum += value; };
    std::shared_ptr<IDisposable> handle;
    // Captures the handle by reference because it is assigned on the next line. No event may be
    // raised before that.
    event->Register([&](int) { handle->Dispose(); });
    handle = event->Register(add);
    event->Register(add);
    // A raise works on the handlers registered when it began. Value 1 reaches both adders while
    // one is removed, 10 reaches the other while that is removed in turn, and 100 reaches none: 1
    // + 1 + 10 = 12.
    for (const int value : {1, 10, 100}) {
        event->Raise(value);
    }
    event.reset();
    // Disposing once more after the event has been let go must do nothing.
    handle->Dispose();
    EXPECT_EQ(sum, 12);
}

TEST_F(DataVariablesTest, AnAssetKeepsTheKindOfItsFirstSuccessfulRequest) {
    const auto score = Score();
    // The asset holds an int, so the request for a float fails. It must not fix the kind, or the
    // int request below would fail as well.
    EXPECT_EQ(_manager->GetVariableShared<float>(score), nullptr);
    _manager->GetVariableShared<int>(score)->SetVariable(6);
    // A separate asset object with the same id reaches the same variable, so the id is what
    // counts, not the object.
    const auto twin = std::make_shared<DataVariableAssetInt>();
    twin->SetIdentity("Twin", "score");
    EXPECT_EQ(_manager->GetVariableShared<int>(twin)->Variable(), 6);

    const auto signal = std::make_shared<DataVariableAssetEvent>();
    EXPECT_NE(_manager->GetEventShared<std::string>(signal), nullptr);
    // The first request settled this event as one that carries a string, so asking for it without
    // a payload yields null.
    EXPECT_EQ(_manager->GetEventShared(signal), nullptr);
}

TEST_F(DataVariablesTest, ABigIntegerDefaultThatIsNoNumberIsWarnedAboutAndZero) {
    const auto valueOf = [&](const std::string& name, const std::string& text) {
        // Doubled braces come out of Format as single ones, which keeps the JSON braces apart from
        // the placeholders.
        const auto asset = MakeAsset<DataVariableAssetBase>(
            name, Format(R"({{"type": "DataVariableAssetBigInteger", "id": "{0}", "m_default": "{1}"}})", name, text));
        return _manager->GetVariableShared<BigInteger>(asset)->Variable().ToString();
    };
    // Surrounding spaces and leading zeros are accepted, and the sign is kept.
    EXPECT_EQ(valueOf("Good", " -0042000000000000000000000 "), "-42000000000000000000000");
    EXPECT_EQ(valueOf("Bad", "12x"), "0");
    EXPECT_THAT(
        TakeWarnings(),
        testing::ElementsAre(testing::StartsWith("[DataVariableAssetBigInteger] invalid setup Bad, Exception ")));
}

TEST_F(DataVariablesTest, AuthoredComponentsSetVariablesAndRaiseEvents) {
    const auto score = Score();
    const auto signal =
        MakeAsset<DataVariableAssetEvent>("Signal", R"({"type": "DataVariableAssetEvent", "id": "signal"})");
    // The same asset is set twice: without an instance id the shared variable becomes 1, and with
    // one the object's own variable becomes 2. The action without a variable must leave both
    // alone.
    const Ref<GameObject> root = Instantiate(R"({"components": [
        {"type": "ObjectNameInstanceId"},
        {"type": "SetVariableActionInt", "_variable": "Score", "_value": 1},
        {"type": "SetVariableActionInt", "_variable": "Score", "_value": 2, "_instanceId": "."},
        {"type": "SetVariableActionInt", "_value": 3},
        {"type": "DataVariableEventRaiser", "_dataVariableEvent": "Signal"}]})");
    int raised = 0;
    _manager->GetEventShared(signal)->Register([&] { ++raised; });
    for (const auto& action : root->GetComponents<SetVariableActionInt>()) {
        action->Set();
    }
    root->GetComponent<DataVariableEventRaiser>()->RaiseEvent();

    const Ref<InstanceId> id = root->GetComponent<InstanceId>();
    EXPECT_EQ(_manager->GetVariableShared<int>(score)->Variable(), 1);
    EXPECT_EQ(_manager->GetVariableInstanced<int>(id, score)->Variable(), 2);
    EXPECT_EQ(raised, 1);
    root->SetName("");
    EXPECT_EQ(_manager->GetVariableInstanced<int>(id, score), nullptr);
}

TEST_F(DataVariablesTest, ASavedVariableKeepsTheAssetsDefaultOnlyWithoutAFile) {
    // Plays one start of the game. The variable is requested before saves begin, so it first holds
    // the asset's default. The group is enabled last, when the synchronizer that takes part in
    // loading already exists.
    const auto launch = [&] {
        Restart();
        auto variable = BindNewComponent<DataVariablesManager>()->GetVariableShared<int>(Score());
        StartSaves();
        const Ref<SaveGroup> group = AddGroup();
        Instantiate(R"({"components": [{"type": "DataVariableSynchronizerSharedInt", "_variableAsset": "Score"}]})");
        group->SetEnabled(true);
        return variable;
    };
    const auto first = launch();
    EXPECT_EQ(first->Variable(), 5);
    first->SetVariable(12);
    EXPECT_EQ(launch()->Variable(), 12);
    EXPECT_EQ(ReadSave("global.json"), R"({"score":{"syncedVariable":12}})");
    // Ends the session that holds 12 before its file is replaced.
    Restart();
    WriteSave("global.json", "{}");
    // The file exists but has no entry for the variable, so it becomes 0 and not the asset's
    // default of 5.
    EXPECT_EQ(launch()->Variable(), 0);
}

}
}
