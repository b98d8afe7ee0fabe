/*
 * Checks which event follows when a level is completed. The sender under test is given a list of
 * entries and the completion event; the test raises that event through the variables manager and
 * notes which entry events are raised in answer. The manager and the level provider are bound
 * before a sender is instantiated, and both cases share them and the listeners.
 */
#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Match3/LevelCompletion/EventSenderOnLevelComplete.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Tests/Support/ContextTest.h"

#include <fmt/format.h>

namespace Kestrane::Tests {
namespace {

using namespace Match3::Runtime;
using testing::ElementsAre;

/// Plays the level it is given.
class PlayedLevel final : public BaseBehaviour, public ICurrentLevelInfoProvider {
public:
    // The test supplies no level details; the reference below is the only thing this provider has
    // to offer.
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return nullptr; }
    // The name has to match the asset that the test writes before it binds this provider.
    LevelReference CurrentLevelReference() const override { return LevelReference("Test/Levels#L0"); }
};

KESTRANE_TYPE(PlayedLevel, BaseBehaviour, ICurrentLevelInfoProvider);

class EventSenderOnLevelCompleteTest : public ContextTest {};

TEST_F(EventSenderOnLevelCompleteTest, ACompletedLevelRaisesTheFirstEntrysEventAndWithoutEntriesNone) {
    WriteContent("Test/Levels.assets.json", R"({"L0": {"type": "Level", "id": "test.level.0"}})");
    WriteContent("Test/Events.assets.json", R"({
        "Completed": {"type": "DataVariableAssetEvent", "id": "test.event.completed"},
        "First": {"type": "DataVariableAssetEvent", "id": "test.event.first"},
        "Second": {"type": "DataVariableAssetEvent", "id": "test.event.second"}})");
    const Ref<DataVariablesManager> variables = BindNewComponent<DataVariablesManager>();
    Bind<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(BindNewComponent<PlayedLevel>()));
    std::vector<std::string> raised;
    // Both entry events are listened to, so a sender that also raised the second one would show up
    // as {"First", "Second"}.
    for (const char* name : {"First", "Second"}) {
        variables->GetEventShared(Assets::Load<DataVariableAssetEvent>(std::string("Test/Events#") + name))
            ->Register([&raised, name] { raised.emplace_back(name); });
    }

    struct Case {
        const char* entries;
        std::vector<std::string> raised;
        std::vector<std::string> errors;
    };
    for (const Case& test :
         {Case{R"([{"completionEvent": "Test/Events#First"}, {"completionEvent": "Test/Events#Second"}])",
               {"First"},
               {}},
          {"[]", {}, {"EventSenderOnLevelComplete _eventLevelData == null"}}}) {
        // The text passes through fmt, where doubled braces stand for single ones and the lone {}
        // takes the entries.
        const Ref<EventSenderOnLevelComplete> sender = Instantiate<EventSenderOnLevelComplete>(fmt::format(
            R"({{"components": [{{"type": "EventSenderOnLevelComplete", "_eventLevelData": {},
                "_levelCompletedEventAsset": "Test/Events#Completed"}}]}})",
            test.entries));
        // The listeners outlive the cases, so what the previous case left is cleared before the
        // event is raised.
        raised.clear();
        variables->GetEventShared(Assets::Load<DataVariableAssetEvent>("Test/Events#Completed"))->Raise();
        EXPECT_EQ(raised, test.raised) << test.entries;
        EXPECT_EQ(TakeErrors(), test.errors) << test.entries;
        // Both cases raise the same completion event, so the old sender is disposed before the
        // next one is made and does not answer for it.
        sender->Dispose();
    }
}

}
}
