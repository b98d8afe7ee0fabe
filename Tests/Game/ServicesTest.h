#pragma once

#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Core/Time/TimeSystem.h"
#include "Engine/Device/AnalyticsService.h"
#include "Engine/Time/SystemClock.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

/// One event as the analytics service received it.
struct RecordedEvent {
    std::string name;
    AnalyticsParameters parameters;

    /// The value under `key`, which must be there.
    template <class T>
    T Get(const std::string& key) const {
        const AnalyticsValue* value = parameters.Find(key);
        if (!value) {
            ADD_FAILURE() << name << " has no " << key;
            return {};
        }
        if (!std::holds_alternative<T>(*value)) {
            ADD_FAILURE() << name << "'s " << key << " is of another type";
            return {};
        }
        return std::get<T>(*value);
    }

    std::vector<std::string> Keys() const { return parameters.Keys(); }
};

/// Stands in for the room manager: whatever level it is given is the current one.
class TestLevelInfoProvider final : public BaseBehaviour, public ICurrentLevelInfoProvider {
public:
    std::shared_ptr<CurrentLevelInfo> GetCurrentLevelInfo() const override { return info; }
    LevelReference CurrentLevelReference() const override { return {}; }

    std::shared_ptr<CurrentLevelInfo> info;
};

/// A level without goals.
class NoGoalsSystem final : public BaseBehaviour, public IGoalsSystem {
public:
    const RequirementInstances& Goals() const override { return _goals; }

private:
    RequirementInstances _goals;
};

/// A context on a clock that moves only with the frames, which records every analytics event.
class ServicesTest : public ContextTest {
protected:
    ServicesTest() {
        Services::Provide<SystemClock>(clock);
        BindNewComponent<TimeSystem>();
        Services::Get<DesktopAnalyticsService>().Recorded +=
            [this](const std::string& name, const AnalyticsParameters& parameters) {
                events.push_back({name, parameters});
            };
    }

    /// Frames of 1/60 s, each moving the wall clock on too.
    void Pass(double seconds) {
        for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame) {
            clock->Advance(TimeSpan::FromSeconds(FrameSeconds));
            RunFrames();
        }
    }

    /// The events of that name, oldest first.
    std::vector<RecordedEvent> EventsNamed(const std::string& name) const {
        std::vector<RecordedEvent> named;
        std::ranges::copy_if(events, std::back_inserter(named),
                             [&](const RecordedEvent& event) { return event.name == name; });
        return named;
    }

    /// Binds a provider of the current level, which has none yet.
    void BindLevels() {
        WriteContent("TestLevels.assets.json", R"({"Third": {"type": "Level", "id": "test.level.third"},
            "Pack": {"type": "LevelPack", "id": "test.level.pack"}})");
        levels = GetInstantiator().InstantiateComponentOnNewGameObject<TestLevelInfoProvider>();
        Bind<ICurrentLevelInfoProvider>(Ref<ICurrentLevelInfoProvider>(levels));
    }

    /// The third level of the pack, which is called "Third".
    void MakeLevelCurrent() {
        levels->info = std::make_shared<CurrentLevelInfo>(
            "test.level.third", 2, Assets::Load<Level>("TestLevels#Third"), Assets::Load<LevelPack>("TestLevels#Pack"));
    }

    static std::string Save(ISynchronizable& synchronizable) {
        SerializationState state;
        synchronizable.Sync(state);
        return JsonNodeSerializer().Serialize(state.Root());
    }

    static void Load(ISynchronizable& synchronizable, std::string_view json) {
        DeserializationState state(std::dynamic_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(json)));
        synchronizable.Sync(state);
    }

    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>(DateTime(2024, 1, 1, 12));
    std::vector<RecordedEvent> events;
    Ref<TestLevelInfoProvider> levels;
};

}
