#pragma once

#include "Core/Core.h"
#include "Core/DependencyInjection/Context.h"

namespace Kestrane::Tests {

/// A context over its own object, without parents or installers.
class StandaloneContext final : public Context {
public:
    const std::vector<Ref<GameObject>>& RootObjects() const override { return _rootObjects; }

private:
    std::vector<std::shared_ptr<DependencyContainer>> GetParentContainers() override { return {}; }

    void InstallBindings() override {
        _rootObjects = {GetGameObject()};
        BindInstance<Transform>(GetTransform(), Instantiator::DefaultParentId);
    }

    std::vector<Ref<GameObject>> _rootObjects;
};

}
