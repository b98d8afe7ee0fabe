#pragma once

#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"
#include "Match3/Levels/ILevelBuildStage.h"
#include "Match3/Requirements/Requirement.h"

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControl;
class GameControlsMode;
class GameControlsSystem;
}

namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
class DeferredInvocation;
}

namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationSystem;
}

namespace Kestrane::Match3::Runtime::inline Levels {
class Level;
class LevelBuilder;
class LevelRoot;
}

namespace Kestrane::Match3::Runtime::inline Requirements {
class IGoalsSystem;
}

namespace Kestrane::Match3::Runtime::inline Grid {

class GridSystem;
class GridZoneComponent;
class Match3CameraAligner;

/// Shows a large board one zone at a time, and pans on when the goals have nothing left to do in the current one.
/// Without zones, the whole board is the current zone.
class GridZoneSystem final : public BaseBehaviour,
                             public virtual ILevelBuildStage,
                             public virtual IInitable,
                             public virtual IDisposable,
                             public virtual IFieldDestabilizer,
                             public virtual IInjectable {
public:
    static void Describe(Type<GridZoneSystem>& type);

    /// Locking the handle delays the pan.
    Event<const InvocationHandle&> StartingMovingToNextZone;
    Event<> MovingToNextZone;
    Event<> ChangedZone;
    Event<> FinishedPreview;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    LevelBuilderStageOrder StageOrder() const override { return LevelBuilderStageOrder::GridZoneSystem; }
    void Sync(Level& level, State& state) override;
    void OnBuildingLevelSynchronized(Level& level) override;
    void OnLevelBuilt() override;
    void OnLevelSaving(Level& level, State& state) override { Sync(level, state); }

    bool IsStable() const override { return !_previewModeDisableHandle && !_zoneChangingModeDisableHandle; }
    std::string GetDebugStateDescription() const override { return {}; }

    int ZonesAmount() const { return static_cast<int>(_gridZones.size()); }
    bool HasZones() const { return !_gridZones.empty(); }
    /// Its index, or -1.
    int GetZoneId(Ref<GridZoneComponent> zone) const;
    RectInt CurrentActiveZoneRect() const;
    /// What the level is centred on when it is built.
    RectInt AlignmentRect() const;
    // In the direction of travel, which is backwards in the preview. Empty where there is no such zone.
    RectInt NextActiveZoneRect() const { return ActiveRectOf(_currentZoneId + Step()); }
    RectInt PreviousActiveZoneRect() const { return ActiveRectOf(_currentZoneId - Step()); }
    /// The position of the level's root that brings the rectangle's centre to the origin.
    Vector3 GetWorldCenterOfZone(const RectInt& rect) const;

    /// Pans from the last zone back to the first.
    void StartPreview();
    bool IsInPreview() const { return _previewModeDisableHandle != nullptr; }

private:
    class LevelBuildStageSynchronizable;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int Step() const { return IsInPreview() ? -1 : 1; }
    RectInt ActiveRectOf(int zoneId) const;
    Vector3 CurrentCenter() const { return GetWorldCenterOfZone(CurrentActiveZoneRect()); }
    /// Left, bottom, right and top.
    Vector4 CurrentMargins() const;

    void OnGoalChanged(Requirement::ModificationType modification);
    void OnChipChanged(Ref<CellComponent> cell, Ref<ChipComponent> previousChip);
    void RequestCheck();
    void Check();
    bool HasWorkInCurrentZone() const;
    void MoveToNextZone();
    void OnPanEnded();
    void ContinuePreview();
    void LookAt(Vector3 center);
    void UpdateClipRect() const;

    std::shared_ptr<GameControlsMode> _zoneChangingControlsMode;
    std::shared_ptr<GameControlsMode> _previewControlsMode;
    std::shared_ptr<GameControl> _movingBetweenZonesActivityControl;
    float _zoneMovingDelay = 1;
    /// In world units a second. Unless it is positive, a pan takes `_zoneMovingDelay`.
    float _zoneMovingSpeed = 8;
    std::string _worldClipRectName = "_worldClipRect";
    std::string _worldClipRectOffsetName = "_worldClipRectOffset";
    float _worldClipRectOffset = 0.1F;
    float _worldClipRectAlphaOffset = 0;
    float _wideWorldClipRectAlphaOffset = 0.5F;

    Ref<LevelBuilder> _levelBuilder;
    Ref<Instantiator> _instantiator;
    Ref<GridSystem> _grid;
    Ref<IGoalsSystem> _goalsSystem;
    Ref<GameControlsSystem> _gameControlsSystem;
    Ref<LevelRoot> _levelRoot;
    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<Match3CameraAligner> _match3CameraAligner;

    Vector2Int _defaultZoneOffset;
    std::vector<Ref<GridZoneComponent>> _gridZones;
    int _currentZoneId = 0;
    std::shared_ptr<ActionDisposable> _previewModeDisableHandle;
    std::shared_ptr<ActionDisposable> _zoneChangingModeDisableHandle;
    std::shared_ptr<DeferredInvocation> _waitAnimationsInvocation;
    Vector3 _offsetPos;
    Vector4 _margins;
    bool _isCheckRequested = false;
};

}
