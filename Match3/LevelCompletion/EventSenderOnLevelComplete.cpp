/*
 * Listens for one data event and answers it by raising another. `InjectDependencies` has to run
 * before `Init`, which looks up the source event through the manager and registers the handler.
 * From then until `Dispose`, each level-completed event leads to `OnLevelCompleted`, which logs
 * incomplete setup and raises the event of the first entry.
 */
#include "Match3/LevelCompletion/EventSenderOnLevelComplete.h"

#include "Core/DataVariables/DataVariableAssets.h"
#include "Core/DataVariables/DataVariablesManager.h"
#include "Match3/Levels/AbLevelRefGroup.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(EventSenderOnLevelComplete);

void EventSenderOnLevelComplete::EventLevelData::Describe(Type<EventLevelData>& type) {
    type.Field("abLevelRefGroup", &EventLevelData::abLevelRefGroup)
        .Field("completionEvent", &EventLevelData::completionEvent);
}

void EventSenderOnLevelComplete::Describe(Type<EventSenderOnLevelComplete>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_eventLevelData", &EventSenderOnLevelComplete::_eventLevelData)
        .Field("_levelCompletedEventAsset", &EventSenderOnLevelComplete::_levelCompletedEventAsset);
}

void EventSenderOnLevelComplete::InjectDependencies(DependencyContainer& container) {
    _dataVariablesManager = container.Resolve<DataVariablesManager>();
    _currentLevelInfoProvider = container.Resolve<ICurrentLevelInfoProvider>();
}

void EventSenderOnLevelComplete::Init() {
    _levelCompletedEventHandler = Required(_dataVariablesManager->GetEventShared(_levelCompletedEventAsset))
                                      .Register({this, &EventSenderOnLevelComplete::OnLevelCompleted});
}

void EventSenderOnLevelComplete::Dispose() {
    // The field is emptied before the registration is disposed of, so a second `Dispose`, or one
    // without `Init`, does nothing.
    if (const auto registration = std::exchange(_levelCompletedEventHandler, nullptr)) {
        registration->Dispose();
    }
}

void EventSenderOnLevelComplete::OnLevelCompleted() {
    // These two checks only log. An unset level reference does not hold the event back.
    if (!_currentLevelInfoProvider) {
        Log::Error("EventSenderOnLevelComplete _currentLevelInfoProvider == null", this);
    } else if (!_currentLevelInfoProvider->CurrentLevelReference().IsSet()) {
        Log::Error("EventSenderOnLevelComplete _currentLevelInfoProvider.CurrentLevelReference == null", this);
    }
    if (_eventLevelData.empty()) {
        Log::Error("EventSenderOnLevelComplete _eventLevelData == null", this);
    } else if (_currentLevelInfoProvider) {
        // The event is looked up at the time of raising, so the asset is needed only once a level
        // is completed.
        Required(_dataVariablesManager->GetEventShared(_eventLevelData.front().completionEvent)).Raise();
    }
}

}
