/*
 * Declares the installer of a level's scene, whose fields hold the objects that InstallBindings
 * hands to the context. Describe makes them known to the type system; the level info provider is
 * the exception, and is looked up during installation instead. Field types are mostly
 * forward-declared here, and the .cpp file includes their full definitions.
 */
#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"
#include "Match3/Levels/LevelReference.h"

namespace Kestrane::Engine {
// Forward declarations are enough for these types, as the class holds them only through Ref,
// shared_ptr or a vector of shared_ptr. A field that held one by value would need its full header
// here.
class Animator;
}
namespace Kestrane::Core::Runtime::inline Cameras {
class AdaptiveCameraController;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControl;
class GameControlsMode;
}
namespace Kestrane::Core::Runtime::inline Movement {
class MovementArea;
}
namespace Kestrane::Match3::Runtime::inline ChipGeneration {
class ChipTagViewSettings;
}
namespace Kestrane::Match3::Runtime::inline ChipTags {
class ChipTag;
class ChipTagContainer;
}
namespace Kestrane::Match3::Runtime::inline Commands {
class CommandExecutionQueue;
}
namespace Kestrane::Match3::Runtime::inline Hud {
class GoalInstancesHudPanel;
class LimitationsPanel;
class RoomNewUI;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactPriority;
class ImpactType;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
class LevelBuilderOriginsFactory;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class SystemSoundsSeriesCounter;
}
namespace Kestrane::Match3::Runtime::inline MoveWeight {
class MoveWeightCalculator;
}
namespace Kestrane::Match3::Runtime::inline Requirements {
class ChipTagToGameObjectFactory;
}
namespace Kestrane::Match3::Runtime::inline Sounds {
class Match3Sounds;
}
namespace Kestrane::Game::Runtime::inline ChainStars {
class ChainSoundPlayer;
class ChainStarsSystem;
class StarsCountForWin;
}
namespace Kestrane::Game::Runtime::inline Haptic {
class Match3HapticPlayer;
}
namespace Kestrane::Game::Runtime::inline Tutorial {
class TutorialController;
}
namespace Kestrane::Game::Runtime::inline Rooms {
class RoomAnimationController;
class RoomCameraHolder;
class RoomLogicController;
}

namespace Kestrane::Game::Runtime::inline Installers {

/// The level's scene: the board, its mechanics and the level flow, with a random source fixed by the level, so the
/// same level always draws the same. It can only be installed once the current level exists.
class Match3Installer final : public BaseSceneInstaller {
public:
    static void Describe(Type<Match3Installer>& type);

    // Throws InvalidOperationError if the current level info, or the level in it, is empty; the
    // base bindings have been made by then.
    void InstallBindings(Context& context) override;

private:
    // Has the same type as _bonusReplace, so only their binding ids tell the two apart.
    std::shared_ptr<ImpactType> _replace;
    std::shared_ptr<ImpactType> _bonusReplace;
    std::vector<std::shared_ptr<ChipTag>> _colorChipTags;
    std::shared_ptr<GameControlsMode> _moveRestrictionMode;
    Ref<AdaptiveCameraController> _mainCameraController;
    Ref<Animator> _levelAnimator;
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;
    Ref<LimitationsPanel> _limitationsPanel;
    Ref<GoalInstancesHudPanel> _goalInstancesPanel;
    Ref<MovementArea> _movementArea;
    Ref<MoveWeightCalculator> _moveWeightCalculator;
    std::shared_ptr<ChipTagContainer> _chipTagContainer;
    Ref<GameObject> _requirementHelpersContainer;
    std::shared_ptr<ChipTagToGameObjectFactory> _chipConsumptionGoalFactory;
    std::shared_ptr<ChipTagToGameObjectFactory> _chipConsumptionFactory;
    std::shared_ptr<ImpactPriority> _goalChipConsumingImpactPriority;
    std::shared_ptr<ChipTagViewSettings> _chipViewForBonusGeneratorFactory;
    std::shared_ptr<GameControl> _chipPingActivityControl;
    // Held by value, unlike the pointer fields around it, so its full type has to be known in this
    // header.
    BezelBrushReference _tutorialBezelBrush;
    Ref<CommandExecutionQueue> _commandExecutionQueue;
    Ref<SystemSoundsSeriesCounter> _systemSoundsSeriesCounter;
    Ref<Match3Sounds> _match3Sounds;
    Ref<RoomCameraHolder> _roomCameraHolder;
    Ref<RoomNewUI> _roomNewUI;
    Ref<RoomAnimationController> _roomAnimationController;
    // Bound twice, as itself and as IRoomLogic.
    Ref<RoomLogicController> _roomLogicController;
    Ref<ChainSoundPlayer> _chainSoundsPlayer;
    Ref<Match3HapticPlayer> _match3HapticPlayer;
    Ref<StarsCountForWin> _starCounterForWin;
    Ref<ChainStarsSystem> _chainStarsSystem;
    Ref<TutorialController> _tutorialController;

    // Neither described nor bound by this class: InstallBindings resolves it from the container,
    // and nothing here uses it before that.
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

}
