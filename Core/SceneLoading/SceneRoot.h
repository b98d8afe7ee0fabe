#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

enum class SceneRootType { Main, Context };

/// Marks one of a scene's two roots. Nothing under it runs until the loading system switches it on.
class SceneRoot final : public BaseBehaviour {
public:
    static void Describe(Type<SceneRoot>& type);

    SceneRootType RootType() const { return _rootType; }
    bool IsActivated() const;
    void Activate();
    void Deactivate();

private:
    void Awake() override;

    SceneRootType _rootType = SceneRootType::Main;
    bool _wasActivated = false;
};

}
