/*
 * Loads the location through the meta loading sequence when a level ends in a win.
 */
#include "Match3/LevelCompletion/LevelSuccessHandler.h"

#include "Core/SceneLoading/LoadingSequenceMeta.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {

KESTRANE_TYPE(LevelSuccessHandler, BaseBehaviour, IInjectable, IInitable, IDisposable);

void LevelSuccessHandler::InjectDependencies(DependencyContainer& container) {
    _levelCompletionSystem = container.Resolve<LevelCompletionSystem>();
    _loadingSequenceMeta = container.Resolve<LoadingSequenceMeta>();
}

void LevelSuccessHandler::Init() {
    // Dispose must name the same object and method to take this handler off again.
    _levelCompletionSystem->AddLevelEndedEventHandler({this, &LevelSuccessHandler::OnLevelEnded}, 2);
}

void LevelSuccessHandler::Dispose() {
    _levelCompletionSystem->RemoveLevelEndedEventHandler({this, &LevelSuccessHandler::OnLevelEnded});
}

void LevelSuccessHandler::OnLevelEnded(bool isSuccess, LevelResult /*result*/) {
    // A loss does nothing here; LevelFailureHandler has its own way back to the rooms.
    if (isSuccess) {
        _loadingSequenceMeta->LoadLocation();
    }
}

}
