/*
 * Keeps the level in place while the parent object moves to the camera's x and y. It listens to
 * the aligner only while enabled, and each camera update moves the parent first and then this
 * transform. Disabling also puts the grid and the field back at the local positions that Start
 * recorded.
 */
#include "Match3/Levels/LevelPivot.h"

#include "Match3/Grid/Match3CameraAligner.h"

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelPivot);

void LevelPivot::Describe(Type<LevelPivot>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_grid", &LevelPivot::_grid).Field("_field", &LevelPivot::_field);
}

void LevelPivot::InjectDependencies(DependencyContainer& container) {
    _match3CameraAligner = container.Resolve<Match3CameraAligner>();
}

void LevelPivot::Start() {
    _defaultGridLocalPosition = Vector2(_grid->LocalPosition());
    _defaultFieldLocalPosition = Vector2(_field->LocalPosition());
}

void LevelPivot::OnEnable() {
    // Taken before subscribing, because the callback writes this value back on each camera update.
    _defaultPivot = Vector2(GetTransform()->Position());
    _match3CameraAligner->UpdateCameraPosition += {this, &LevelPivot::SetLevelRootPivot};
}

void LevelPivot::OnDisable() {
    _grid->SetLocalPosition({_defaultGridLocalPosition, 0});
    _field->SetLocalPosition({_defaultFieldLocalPosition, 0});
    if (_match3CameraAligner) {
        _match3CameraAligner->UpdateCameraPosition -= {this, &LevelPivot::SetLevelRootPivot};
    }
}

void LevelPivot::SetLevelRootPivot(Vector3 cameraPosition) {
    // The parent follows the camera, and the pivot, with the level under it, stays where it was.
    GetTransform()->Parent()->SetPosition({cameraPosition.x, cameraPosition.y, 0});
    // Must come second: moving the parent carries this transform along, and this line undoes that
    // shift.
    GetTransform()->SetPosition({_defaultPivot, 0});
}

}
