#pragma once

#include "Core/Core.h"
#include "Core/DependencyInjection/Context.h"

namespace Kestrane::Tests {

/// A context over its own object, without parents, that runs the installers it lists, if any.
class StandaloneContext final : public Context {
public:
    const std::vector<Ref<GameObject>>& RootObjects() const override { return _rootObjects; }

private:
    std::vector<std::shared_ptr<DependencyContainer>> GetParentContainers() override { return {}; }

    void InstallBindings() override {
        _rootObjects = {GetGameObject()};
        BindInstance<Transform>(GetTransform(), Instantiator::DefaultParentId);
        Context::InstallBindings();
    }

    std::vector<Ref<GameObject>> _rootObjects;
};

}
