#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// The context root holds a scene's context and installers, the main root everything else.
enum class SceneRootType { Main, Context };

/// One of a scene's two roots. It switches itself off as it wakes, so nothing under it runs until the loader says so.
class SceneRoot final : public BaseBehaviour {
public:
    static void Describe(Type<SceneRoot>& type);

    SceneRootType RootType() const { return _rootType; }
    bool IsActivated() const { return GetGameObject()->IsActiveSelf(); }
    void Activate();
    void Deactivate();

private:
    void Awake() override;

    SceneRootType _rootType = SceneRootType::Main;
    /// A root that is stored inactive first wakes inside `Activate`, and must then stay on.
    bool _wasActivated = false;
};

}
