/*
 * Fills the dependency context of a level's scene. Installation runs the base bindings, then
 * resolves the current level and throws if there is none, and only then adds its own bindings.
 * These come in three sorts: objects held in the installer's fields, components named by type
 * alone, and a few objects created on the spot, such as the random source. Where the type alone
 * would be ambiguous, a string id goes with the binding.
 */
#include "Game/Installers/Match3Installer.h"

#include "Core/Cameras/AdaptiveCameraController.h"
#include "Core/GameControls/GameControl.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/General/CustomRandom.h"
#include "Core/Movement/MovementArea.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/SceneLoading/LoadingSequenceMeta.h"
#include "Core/TransformLookup/TransformLookupContextRegistrator.h"
#include "Engine/Animation/Animator.h"
#include "Game/ChainStars/ChainSoundPlayer.h"
#include "Game/ChainStars/ChainStarsSystem.h"
#include "Game/ChainStars/StarsCountForWin.h"
#include "Game/Haptic/Match3HapticPlayer.h"
#include "Game/LocalSession/Match3SessionIdProvider.h"
#include "Game/Rooms/RoomAnimationController.h"
#include "Game/Rooms/RoomCameraHolder.h"
#include "Game/Rooms/RoomLogicController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Match3/Bezel/BezelSystem.h"
#include "Match3/Bezel/BezelTintController.h"
#include "Match3/BoardInput/ChipSelectionInput.h"
#include "Match3/BoardInput/DragChainInput.h"
#include "Match3/Chain/ChainDragSystem.h"
#include "Match3/ChipGeneration/ChipTagViewSettings.h"
#include "Match3/ChipGeneration/GenerationRuleChipsPreloader.h"
#include "Match3/ChipGeneration/GenerationSystem.h"
#include "Match3/ChipTags/ChipTag.h"
#include "Match3/ChipTags/ChipTagContainer.h"
#include "Match3/Commands/CommandExecutionQueue.h"
#include "Match3/Compliments/ComplimentSystem.h"
#include "Match3/ExplosionEffect/ExplosionEffectSystem.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridAnimator.h"
#include "Match3/Grid/GridPresentersSorter.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneSystem.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Hud/RequirementInstancesPanel.h"
#include "Match3/Hud/RequirementViewProvider.h"
#include "Match3/Hud/RoomNewUI.h"
#include "Match3/Impacting/ImpactPriority.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Impacting/ImpactType.h"
#include "Match3/LevelCompletion/ILevelCompletionRule.h"
#include "Match3/LevelCompletion/LevelCompletionSystem.h"
#include "Match3/LevelCompletion/LevelFailureHandler.h"
#include "Match3/LevelCompletion/LevelRewardSequence.h"
#include "Match3/Levels/ICurrentLevelInfoProvider.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Levels/LevelRoot.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/Matching/SystemSoundsSeriesCounter.h"
#include "Match3/MoveWeight/MoveWeightCalculator.h"
#include "Match3/Moves/MovesSystem.h"
#include "Match3/PlayerActions/ImpactWeights.h"
#include "Match3/PlayerActions/PlayerActionCollector.h"
#include "Match3/Requirements/ChipConsumption/ChipTagToGameObjectFactory.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/LimitationsSystem.h"
#include "Match3/Requirements/RequirementSystem.h"
#include "Match3/Sounds/Match3Sounds.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Match3/Systems/AutoHintSystem.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(Match3Installer);

// The strings are written apart from the members, so renaming a member leaves its described name
// as it was unless the string is changed too. All the private fields are listed except
// _currentLevelInfoProvider, which InstallBindings fills by itself.
void Match3Installer::Describe(Type<Match3Installer>& type) {
    type.Is<BaseSceneInstaller>()
        .Field("_replace", &Match3Installer::_replace)
        .Field("_bonusReplace", &Match3Installer::_bonusReplace)
        .Field("_colorChipTags", &Match3Installer::_colorChipTags)
        .Field("_moveRestrictionMode", &Match3Installer::_moveRestrictionMode)
        .Field("_mainCameraController", &Match3Installer::_mainCameraController)
        .Field("_levelAnimator", &Match3Installer::_levelAnimator)
        .Field("_originsFactory", &Match3Installer::_originsFactory)
        .Field("_limitationsPanel", &Match3Installer::_limitationsPanel)
        .Field("_goalInstancesPanel", &Match3Installer::_goalInstancesPanel)
        .Field("_movementArea", &Match3Installer::_movementArea)
        .Field("_moveWeightCalculator", &Match3Installer::_moveWeightCalculator)
        .Field("_chipTagContainer", &Match3Installer::_chipTagContainer)
        .Field("_requirementHelpersContainer", &Match3Installer::_requirementHelpersContainer)
        .Field("_chipConsumptionGoalFactory", &Match3Installer::_chipConsumptionGoalFactory)
        .Field("_chipConsumptionFactory", &Match3Installer::_chipConsumptionFactory)
        .Field("_goalChipConsumingImpactPriority", &Match3Installer::_goalChipConsumingImpactPriority)
        .Field("_chipViewForBonusGeneratorFactory", &Match3Installer::_chipViewForBonusGeneratorFactory)
        .Field("_chipPingActivityControl", &Match3Installer::_chipPingActivityControl)
        .Field("_tutorialBezelBrush", &Match3Installer::_tutorialBezelBrush)
        .Field("_commandExecutionQueue", &Match3Installer::_commandExecutionQueue)
        .Field("_systemSoundsSeriesCounter", &Match3Installer::_systemSoundsSeriesCounter)
        .Field("_match3Sounds", &Match3Installer::_match3Sounds)
        .Field("_chainSoundsPlayer", &Match3Installer::_chainSoundsPlayer)
        .Field("_roomCameraHolder", &Match3Installer::_roomCameraHolder)
        .Field("_roomNewUI", &Match3Installer::_roomNewUI)
        .Field("_roomAnimationController", &Match3Installer::_roomAnimationController)
        .Field("_roomLogicController", &Match3Installer::_roomLogicController)
        .Field("_match3HapticPlayer", &Match3Installer::_match3HapticPlayer)
        .Field("_starCounterForWin", &Match3Installer::_starCounterForWin)
        .Field("_chainStarsSystem", &Match3Installer::_chainStarsSystem)
        .Field("_tutorialController", &Match3Installer::_tutorialController);
}

// If the level check throws, the context already holds the base bindings but none of this class's.
void Match3Installer::InstallBindings(Context& context) {
    BaseSceneInstaller::InstallBindings(context);
    // The provider has to be resolvable by now, since nothing in this method binds it: it comes
    // from the base bindings or was there before.
    _currentLevelInfoProvider = context.Container().Resolve<ICurrentLevelInfoProvider>();
    const std::shared_ptr<CurrentLevelInfo> levelInfo = _currentLevelInfoProvider->GetCurrentLevelInfo();
    // Two cases end here: no level info at all, and an info object whose level is empty. The order
    // of the tests matters, because the second dereferences what the first has checked.
    if (!levelInfo || !levelInfo->GetLevel()) {
        throw InvalidOperationError("The level's scene was loaded before a level was chosen");
    }

    // _replace and _bonusReplace are both shared pointers to ImpactType, so the type cannot tell
    // them apart; the ids do. Swapping the two strings would still compile and would hand each
    // object to the other's users.
    context.BindInstance(_replace, "ChipReplace");
    context.BindInstance(_bonusReplace, "ChipBonusReplace");
    context.BindInstance(_colorChipTags, "ColorChipTags");
    context.BindInstance(_moveRestrictionMode, "MoveRestrictionMode");
    // No id here: this installer binds one AdaptiveCameraController, so the type is enough to find
    // it.
    context.BindInstance(_mainCameraController);
    context.BindInstance(_levelAnimator, "LevelAnimator");
    context.BindInstance(_originsFactory);
    // Unlike BindInstance, this is given a type and no object. A new service of this kind takes
    // one line, while one held by the installer takes a field, an entry in Describe and a
    // BindInstance call.
    context.BindSceneComponent<LevelBuilder>();
    context.BindSceneComponent<GridPresentersSorter>();
    context.BindSceneComponent<DragChainInput>();
    context.BindSceneComponent<ChipSelectionInput>();
    context.BindSceneComponent<MatchSystem>();
    context.BindSceneComponent<GravitySystem>();
    context.BindSceneComponent<FieldStabilizationSystem>();
    context.BindSceneComponent<LevelCompletionSystem>();
    // Bound as an interface, so this code names no concrete completion rule and does not change
    // when another one is used. IGoalsSystem further down is bound in the same way.
    context.BindSceneComponent<ILevelCompletionRule>();
    context.BindSceneComponent<LevelRewardSequence>();
    context.BindSceneComponent<AutoHintSystem>();
    context.BindInstance(_limitationsPanel);
    context.BindInstance(_goalInstancesPanel);
    context.BindSceneComponent<MovesSystem>();
    context.BindSceneComponent<ExplosionEffectSystem>();
    context.BindSceneComponent<ImpactSystem>();
    context.BindSceneComponent<LevelFailureHandler>();
    context.BindInstance(_movementArea);
    context.BindInstance(_moveWeightCalculator);
    context.BindSceneComponent<ChipImpactWeightCalculator>();
    context.BindSceneComponent<CellImpactWeightCalculator>();
    context.BindSceneComponent<ImpactWeightSystem>();
    context.BindInstance(_chipTagContainer);
    context.BindInstance(_requirementHelpersContainer, "RequirementHelpersContainer");
    context.BindSceneComponent<ComplimentSystem>();
    context.BindSceneComponent<GridSystem>();
    context.BindSceneComponent<GridZoneSystem>();
    context.BindSceneComponent<GridAnimator>();
    context.BindSceneComponent<BezelSystem>();
    context.BindSceneComponent<GenerationSystem>();
    context.BindSceneComponent<LevelRoot>();
    context.BindSceneComponent<LevelResourcesPreloader>();
    context.BindSceneComponent<GenerationRuleChipsPreloader>();
    // Both consumption factories are of type ChipTagToGameObjectFactory, so each needs its own id,
    // just as the two impact types above do.
    context.BindInstance(_chipConsumptionGoalFactory, "ChipConsumptionGoalFactory");
    context.BindInstance(_chipConsumptionFactory, "ChipConsumptionFactory");
    context.BindInstance(_goalChipConsumingImpactPriority, "GoalChipConsumingImpactPriority");
    context.BindInstance(_chipViewForBonusGeneratorFactory);
    context.BindInstance(_chipPingActivityControl, "ChipPingActivityControl");
    // Taken from the installer's own game object, not bound by type as MetaInstaller and
    // ProjectInstaller do with SaveGroup, so the group used is the one that sits beside this
    // component.
    context.BindInstance(GetGameObject()->GetComponent<SaveGroup>());
    context.BindSceneComponent<LoadingSequenceMeta>();
    context.BindSceneComponent<IGoalsSystem>();
    context.BindSceneComponent<LimitationsSystem>();
    context.BindSceneComponent<RequirementSystem>();
    // One generator is built per installation and shared by those who resolve ICustomRandom with
    // this id; the next installation starts again from the level's seeds. GetLevel() is
    // dereferenced without a test because the check at the top has ruled out an empty level.
    context.BindInstance<ICustomRandom>(std::make_shared<CustomRandom>(levelInfo->GetLevel()->RandomSeeds()), "Random");
    context.BindSceneComponent<LevelStartNotifier>();
    context.BindInstance(_tutorialBezelBrush, "TutorialBezelBrush");
    context.BindSceneComponent<BezelTintController>();
    context.BindSceneComponent<Match3CameraAligner>();
    context.BindSceneComponent<TransformLookupContextRegistrator>();
    context.BindSceneComponent<ChainDragSystem>();
    // The same queue is bound directly and also wrapped in the provider that follows, so both
    // bindings lead to one queue and not to two.
    context.BindInstance(_commandExecutionQueue);
    context.BindInstance<ICommandExecutorProvider>(
        std::make_shared<CommandQueueExecutorProvider>(_commandExecutionQueue));
    // A new collector for each installation, with no field or scene object behind it; the binding
    // is given the only reference made here.
    context.BindInstance(std::make_shared<PlayerActionCollector>());
    context.BindSceneComponent<RequirementViewProvider>();
    context.BindInstance(_systemSoundsSeriesCounter);
    context.BindInstance(_match3Sounds);
    context.BindInstance(_chainSoundsPlayer);
    context.BindSceneComponent<Match3SessionIdProvider>();
    context.BindInstance(_roomCameraHolder);
    context.BindInstance(_roomNewUI);
    context.BindInstance(_roomAnimationController);
    // Bound here under its concrete type and again at the end as IRoomLogic, both times the same
    // object, so state set through one is seen through the other.
    context.BindInstance(_roomLogicController);
    context.BindInstance(_match3HapticPlayer);
    context.BindInstance(_starCounterForWin);
    context.BindInstance(_chainStarsSystem);
    context.BindInstance(_tutorialController);
    // The level flow reaches the room only through this.
    context.BindInstance<IRoomLogic>(_roomLogicController);
}

}
