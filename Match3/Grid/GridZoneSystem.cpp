/*
 * Moves the camera and the clip rectangle of a large board from zone to zone. The layout fills the
 * list of zones, and OnEnable starts at the last one; a preview then travels down to zone 0, and
 * play climbs up again. Goal and chip changes ask for a check, which waits for a stable field and
 * starts a move when no open goal has a target left in the current zone. Each move changes the
 * current id first and then pans, and the end of the pan leads to the next preview step or another
 * check. A board without zones is treated as one fixed area.
 */
#include "Match3/Grid/GridZoneSystem.h"

#include "Core/GameControls/GameControl.h"
#include "Core/GameControls/GameControlsMode.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Core/Invocation/DeferredInvocation.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Core/Synchronization/ISynchronizer.h"
#include "Core/Synchronization/State.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Tweens/Tweens.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Grid/GridZoneComponent.h"
#include "Match3/Grid/Match3CameraAligner.h"
#include "Match3/Levels/Level.h"
#include "Match3/Levels/LevelBuilder.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"
#include "Match3/Levels/LevelRoot.h"
#include "Match3/Requirements/IGoalsSystem.h"
#include "Match3/Requirements/RequirementHelpers/RequirementHelper.h"

namespace Kestrane::Match3::Runtime::inline Grid {

namespace {

void ReleaseZoneMode(std::shared_ptr<ActionDisposable>& handle) {
    // The field is emptied before the handle is disposed, so a second or nested call finds nothing
    // and does no harm.
    if (const auto held = std::exchange(handle, nullptr)) {
        held->Dispose();
    }
}

}

class GridZoneSystem::LevelBuildStageSynchronizable final : public ISynchronizable {
public:
    explicit LevelBuildStageSynchronizable(GridZoneSystem& system) : _system(system) {}

    void Sync(State& state) override {
        // Works on a copy of the list, so that a null entry throws before the system's own list is
        // touched.
        std::vector<std::shared_ptr<GridZoneComponent>> zones;
        for (const auto& zone : _system._gridZones) {
            zones.push_back(zone.Lock());
        }
        // Zones created by the factory are tied to this system's object.
        const auto factory = LevelBuilderOriginsFactory::InstanceBase::ForStage(
            _system._instantiator,
            std::make_shared<LevelBuilderOriginsFactory::Instance<GridZoneComponent>>(_system.GetGameObject()));
        state.SyncObjectArray("Zones", zones, static_cast<ISynchronizationFactory<GridZoneComponent>&>(*factory));
        if (std::ranges::find(zones, nullptr) != zones.end()) {
            throw ContentError("The layout has a zone of unknown origin");
        }
        _system._gridZones.assign(zones.begin(), zones.end());
    }

private:
    GridZoneSystem& _system;
};

KESTRANE_TYPE(GridZoneSystem);

void GridZoneSystem::Describe(Type<GridZoneSystem>& type) {
    type.Is<BaseBehaviour, ILevelBuildStage, IInitable, IDisposable, IFieldDestabilizer, IInjectable>()
        .Field("_zoneChangingControlsMode", &GridZoneSystem::_zoneChangingControlsMode)
        .Field("_previewControlsMode", &GridZoneSystem::_previewControlsMode)
        .Field("_movingBetweenZonesActivityControl", &GridZoneSystem::_movingBetweenZonesActivityControl)
        .Field("_zoneMovingDelay", &GridZoneSystem::_zoneMovingDelay)
        .Field("_zoneMovingSpeed", &GridZoneSystem::_zoneMovingSpeed)
        .Field("_worldClipRectName", &GridZoneSystem::_worldClipRectName)
        .Field("_worldClipRectOffsetName", &GridZoneSystem::_worldClipRectOffsetName)
        .Field("_worldClipRectOffset", &GridZoneSystem::_worldClipRectOffset)
        .Field("_worldClipRectAlphaOffset", &GridZoneSystem::_worldClipRectAlphaOffset)
        .Field("_wideWorldClipRectAlphaOffset", &GridZoneSystem::_wideWorldClipRectAlphaOffset)
        .Method("StartPreview", &GridZoneSystem::StartPreview);
}

void GridZoneSystem::InjectDependencies(DependencyContainer& container) {
    _levelBuilder = container.Resolve<LevelBuilder>();
    _instantiator = container.Resolve<Instantiator>();
    _grid = container.Resolve<GridSystem>();
    _goalsSystem = container.Resolve<IGoalsSystem>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
    _fieldStabilizationSystem = container.Resolve<FieldStabilizationSystem>();
    _match3CameraAligner = container.Resolve<Match3CameraAligner>();
    _levelRoot = container.ResolveOptional<LevelRoot>();
    // Falls back to a level root further up the hierarchy. One of the two has to exist, because
    // LookAt and GetWorldCenterOfZone use it without a test.
    if (!_levelRoot) {
        _levelRoot = GetComponentInParent<LevelRoot>();
    }
}

void GridZoneSystem::Init() {
    _levelBuilder->RegisterBuildStage(this);
}

void GridZoneSystem::Dispose() {
    // Still empty if the object is disposed before injection.
    if (_levelBuilder) {
        _levelBuilder->UnregisterBuildStage(this);
    }
    StartingMovingToNextZone.Clear();
    MovingToNextZone.Clear();
    ChangedZone.Clear();
    FinishedPreview.Clear();
    Stabilized.Clear();
    Destabilized.Clear();

    // The pan's callbacks read the zone list and can start another move, so tweens and the pending
    // move are stopped before the zones go away.
    Tweens::Cancel(this);
    if (const auto pendingMove = std::exchange(_waitAnimationsInvocation, nullptr)) {
        pendingMove->Dispose();
    }
    // The list is emptied before the first zone is disposed, so code that runs during disposal
    // finds no zones. Handles whose zone is already gone are skipped.
    for (const auto& zone : std::exchange(_gridZones, {})) {
        if (zone) {
            _instantiator->DisposeGameObject(zone->GetGameObject());
        }
    }
    _offsetPos = {};
    _margins = {};
    _isCheckRequested = false;
    _currentZoneId = 0;
    // A preview or pan that was cut short never reaches its own release, so its control mode is
    // given back here.
    ReleaseZoneMode(_previewModeDisableHandle);
    ReleaseZoneMode(_zoneChangingModeDisableHandle);
}

void GridZoneSystem::Sync(Level& /*level*/, State& state) {
    // Shifts the alignment rectangle of a board without zones; zero is the default.
    state.SyncInt("DefaultZoneOffsetX", _defaultZoneOffset.x, 0);
    state.SyncInt("DefaultZoneOffsetY", _defaultZoneOffset.y, 0);
    LevelBuildStageSynchronizable content(*this);
    state.SyncObject("GridZoneSystem", content);
}

void GridZoneSystem::OnBuildingLevelSynchronized(Level& /*level*/) {
    for (const auto& zone : _gridZones) {
        zone->OnBuildingLevelSynchronized();
    }
}

void GridZoneSystem::OnLevelBuilt() {
    for (const auto& zone : _gridZones) {
        zone->OnLevelBuilt();
    }
}

void GridZoneSystem::OnEnable() {
    // Starts at the last zone, which is where the preview begins. The id has to be set before the
    // margins are taken, and the margins before LookAt, which draws the clip rectangle from them.
    if (HasZones()) {
        _currentZoneId = ZonesAmount() - 1;
    }
    _margins = CurrentMargins();
    if (HasZones()) {
        LookAt(CurrentCenter());
    } else {
        UpdateClipRect();
    }
    _fieldStabilizationSystem->AddDestabilizer(this);
    for (const auto& goal : _goalsSystem->Goals()) {
        goal->Changed += {this, &GridZoneSystem::OnGoalChanged};
    }
    for (const auto& cell : _grid->Cells()) {
        cell->ChipChanged += {this, &GridZoneSystem::OnChipChanged};
    }
}

void GridZoneSystem::OnDisable() {
    for (const auto& goal : _goalsSystem->Goals()) {
        goal->Changed -= {this, &GridZoneSystem::OnGoalChanged};
    }
    for (const auto& cell : _grid->Cells()) {
        cell->ChipChanged -= {this, &GridZoneSystem::OnChipChanged};
    }
    _fieldStabilizationSystem->RemoveDestabilizer(this);
}

void GridZoneSystem::LateUpdate() {
    // Picks up a check that was put off while the field was moving, once the field is stable and
    // the control for moving between zones is unlocked.
    if (_isCheckRequested && _fieldStabilizationSystem->IsFieldStable() &&
        _gameControlsSystem->IsControlInState(_movingBetweenZonesActivityControl, GameControl::State::Unlocked)) {
        Check();
    }
}

// The id is the index in the layout's order, or -1 for a zone that is not in the list.
int GridZoneSystem::GetZoneId(Ref<GridZoneComponent> zone) const {
    const auto found = std::ranges::find(_gridZones, zone);
    return found == _gridZones.end() ? -1 : static_cast<int>(found - _gridZones.begin());
}

// An id outside the list gives a default rectangle instead of an invalid access.
RectInt GridZoneSystem::ActiveRectOf(int zoneId) const {
    return zoneId >= 0 && zoneId < ZonesAmount() ? _gridZones[zoneId]->ActiveRect() : RectInt();
}

RectInt GridZoneSystem::CurrentActiveZoneRect() const {
    return HasZones() ? ActiveRectOf(_currentZoneId) : RectInt{0, 0, _grid->Width(), _grid->Height()};
}

// Differs from the current active rectangle only without zones: the default offset then moves the
// origin while the size stays that of the board.
RectInt GridZoneSystem::AlignmentRect() const {
    return HasZones() ? ActiveRectOf(_currentZoneId)
                      : RectInt{_defaultZoneOffset.x, _defaultZoneOffset.y, _grid->Width(), _grid->Height()};
}

Vector3 GridZoneSystem::GetWorldCenterOfZone(const RectInt& rect) const {
    // Whole grid positions are cell centres, so half a cell is taken off. A 9 by 8 rectangle at
    // (0, 0) gives (4, 3.5): the middle column, and halfway between rows 3 and 4.
    const Vector2 center = Vector2(rect.Min()) + Vector2(rect.Size()) / 2.0F - 0.5F;
    return _grid->GridToWorldF(-center) - _levelRoot->GetTransform()->Position();
}

Vector4 GridZoneSystem::CurrentMargins() const {
    // Without zones only chips are clipped, and none belongs beyond the board's edge; the frame, which does, is not.
    if (!HasZones()) {
        return Vector4(_worldClipRectAlphaOffset);
    }
    const GridZoneComponent& zone = *_gridZones[_currentZoneId];
    const auto margin = [this](bool isWide) {
        return isWide ? _wideWorldClipRectAlphaOffset : _worldClipRectAlphaOffset;
    };
    // The order is left, bottom, right, top. UpdateClipRect relies on it, subtracting x and y from
    // the minimum and adding z and w to the maximum.
    return {margin(zone.IsLeftBorderWide()), margin(zone.IsBottomBorderWide()), margin(zone.IsRightBorderWide()),
            margin(zone.IsTopBorderWide())};
}

void GridZoneSystem::StartPreview() {
    // A refused preview raises no events, so FinishedPreview does not come for a board without
    // zones.
    if (!HasZones() || !IsStable()) {
        return;
    }
    _previewModeDisableHandle = _gameControlsSystem->EnableMode(_previewControlsMode);
    Destabilized.Raise();
    // With three zones the preview starts at id 2 and ends at id 0. With a single zone it finishes
    // at once, without a pan.
    _currentZoneId = ZonesAmount() - 1;
    LookAt(CurrentCenter());
    ContinuePreview();
}

void GridZoneSystem::ContinuePreview() {
    if (_currentZoneId > 0) {
        MoveToNextZone();
        return;
    }
    // The control mode is given back before the events, so listeners to them no longer run under
    // it.
    ReleaseZoneMode(_previewModeDisableHandle);
    Stabilized.Raise();
    FinishedPreview.Raise();
}

void GridZoneSystem::OnGoalChanged(Requirement::ModificationType /*modification*/) {
    RequestCheck();
}

void GridZoneSystem::OnChipChanged(Ref<CellComponent> /*cell*/, Ref<ChipComponent> /*previousChip*/) {
    RequestCheck();
}

void GridZoneSystem::RequestCheck() {
    if (_fieldStabilizationSystem->IsFieldStable()) {
        Check();
    } else {
        // Without zones there is nowhere to move, so no request is kept for LateUpdate.
        _isCheckRequested = HasZones();
    }
}

void GridZoneSystem::Check() {
    // The request is used up even if the check returns early below; a later goal or chip change,
    // or the end of a pan, has to bring the next one.
    _isCheckRequested = false;
    const bool isMovePending = _waitAnimationsInvocation && _waitAnimationsInvocation->IsLocked();
    // The bounds test must come first: it also returns when there are no zones, and
    // HasWorkInCurrentZone would index an empty list. With three zones, id 1 may move on and id 2
    // may not.
    if (_currentZoneId + 1 >= ZonesAmount() || !IsStable() || isMovePending || HasWorkInCurrentZone()) {
        return;
    }
    const auto move = DeferredInvocation::Create({this, &GridZoneSystem::MoveToNextZone});
    // Stored before listeners are told, so that a check arriving while they hold the move sees it
    // as pending and does not start a second one.
    _waitAnimationsInvocation = move;
    // Listeners receive the handle and can delay the move with it, for example until their
    // animations end.
    move->StartAndRelease([this](const InvocationHandle& handle) { StartingMovingToNextZone.Raise(handle); });
}

// Looks for a target of an unreached goal inside the zone's own rectangle, not its active one.
// Goals without a base requirement, or whose requirement does not count for zones, cannot hold the
// zone, nor can a goal without a helper, as its target list stays empty. The current id must be
// valid.
bool GridZoneSystem::HasWorkInCurrentZone() const {
    const RectInt zoneRect = _gridZones[_currentZoneId]->GetRect();
    return std::ranges::any_of(_goalsSystem->Goals(), [&](const auto& goal) {
        if (goal->IsReached() || !goal->BaseRequirement() || !goal->BaseRequirement()->IsUsedForZoneChecking()) {
            return false;
        }
        RequirementHelper::Cells targets(_grid->CellsCountInCurrentZone(), true);
        if (const Ref<RequirementHelper> helper = goal->GetHelper()) {
            helper->FindCellsToImpact(nullptr, targets);
        }
        return targets.Contains([&](const Ref<CellComponent>& cell) { return cell->IsInRect(zoneRect); });
    });
}

void GridZoneSystem::MoveToNextZone() {
    // A preview already holds its own mode and has raised Destabilized in StartPreview, so both
    // are left out for its steps.
    if (!IsInPreview()) {
        _zoneChangingModeDisableHandle = _gameControlsSystem->EnableMode(_zoneChangingControlsMode);
        Destabilized.Raise();
    }
    // The old margins and centre depend on the current id, so they must be taken before it
    // changes.
    const Vector4 oldMargins = CurrentMargins();
    const Vector3 oldCenter = CurrentCenter();
    // From here on the new zone counts as current, although the camera still shows the old one.
    _currentZoneId += Step();

    if (const Vector4 newMargins = CurrentMargins(); newMargins != oldMargins) {
        const auto blend = [this, oldMargins, newMargins](float ratio) {
            _margins = Math::Lerp(oldMargins, newMargins, ratio);
            UpdateClipRect();
        };
        // Both tweens belong to this object, which is how Dispose can cancel them together.
        Tweens::Value(0.0F, 1.0F, _zoneMovingDelay, this).OnValue({this, blend});
    }
    // Each pan update calls LookAt, which redraws the clip rectangle with whatever margins the
    // blend has reached.
    Tweens::Value(oldCenter, CurrentCenter(), _zoneMovingDelay, this)
        .SetSpeed(_zoneMovingSpeed)
        .OnUpdate({this, [this](Vector3 center, float /*ratio*/) { LookAt(center); }})
        .OnComplete({this, &GridZoneSystem::OnPanEnded});
    MovingToNextZone.Raise();
}

void GridZoneSystem::OnPanEnded() {
    ChangedZone.Raise();
    // Does nothing after a preview step, where this mode was not taken.
    ReleaseZoneMode(_zoneChangingModeDisableHandle);
    Stabilized.Raise();
    if (IsInPreview()) {
        ContinuePreview();
    } else {
        // The new zone may have no work either, in which case the next move starts from here.
        Check();
    }
}

// Keeps the camera and the clip rectangle in step: both use the same offset, so it has to be
// stored before the rectangle is updated.
void GridZoneSystem::LookAt(Vector3 center) {
    _offsetPos = _levelRoot->GetTransform()->Position() - center;
    _match3CameraAligner->SetOffset(_offsetPos);
    UpdateClipRect();
}

void GridZoneSystem::UpdateClipRect() const {
    // The level is centred on its first zone, so that zone's box, carried along with the camera, frames any zone.
    // Without zones the box is the whole board's.
    const Bounds box = _grid->GetWorldBounds(HasZones() ? ActiveRectOf(0) : CurrentActiveZoneRect());
    const Vector3 min = box.Min() + _offsetPos;
    const Vector3 max = box.Max() + _offsetPos;
    // Margins widen the box outwards. If its x range is -4.5 to 4.5 after the offset and both side
    // margins are 0.25, the shader gets -4.75 and 4.75.
    ShaderGlobals::SetVector(_worldClipRectName,
                             {min.x - _margins.x, min.y - _margins.y, max.x + _margins.z, max.y + _margins.w});
    ShaderGlobals::SetFloat(_worldClipRectOffsetName, _worldClipRectOffset);
}

}
