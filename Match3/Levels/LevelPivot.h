#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Grid {
class Match3CameraAligner;
}

namespace Kestrane::Match3::Runtime::inline Levels {

/// Lets its parent follow the camera while it stays where it is, and the level with it.
class LevelPivot final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<LevelPivot>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void SetLevelRootPivot(Vector3 cameraPosition);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> _grid;
    Ref<Transform> _field;
    Ref<Match3CameraAligner> _match3CameraAligner;
    Vector2 _defaultPivot;
    Vector2 _defaultGridLocalPosition;
    Vector2 _defaultFieldLocalPosition;
};

}
