#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/DependencyInjection/ISceneInitingHandler.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Has a scene without a context injected by the contexts of the scenes it depends on. Nothing initialises its objects.
class SceneContextAgent final : public BaseBehaviour, public virtual ISceneInitingHandler {
public:
    void OnSceneIniting() override;
};

}
