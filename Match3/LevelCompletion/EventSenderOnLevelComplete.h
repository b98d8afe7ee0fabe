/*
 * Declares a relay between two data events, set up through serialized fields. The injected
 * references serve the lookup and the checks, while the registration made in `Init` decides how
 * long the relay listens.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class AbLevelRefGroup;
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Core::Runtime::inline DataVariables {
class DataVariableAssetEvent;
class DataVariablesManager;
}

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

/// Passes the level-completed event on as another data event.
class EventSenderOnLevelComplete final : public BaseBehaviour,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    // An entry of the serialized list. Its fields are registered by name in its own `Describe`.
    struct EventLevelData {
        static void Describe(Type<EventLevelData>& type);

        std::shared_ptr<AbLevelRefGroup> abLevelRefGroup;
        std::shared_ptr<DataVariableAssetEvent> completionEvent;
    };

    static void Describe(Type<EventSenderOnLevelComplete>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    void OnLevelCompleted();

    /// Only the first entry's event is raised, whatever the level.
    std::vector<EventLevelData> _eventLevelData;
    // The event listened to. It must not also be the first entry's `completionEvent`, or raising
    // that would call the handler again without end.
    std::shared_ptr<DataVariableAssetEvent> _levelCompletedEventAsset;

    Ref<DataVariablesManager> _dataVariablesManager;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
    // Null before `Init` and after `Dispose`; in between it keeps the registration, so that it can
    // be ended.
    std::shared_ptr<IDisposable> _levelCompletedEventHandler;
};

}
