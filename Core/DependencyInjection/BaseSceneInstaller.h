#pragma once

#include "Core/DependencyInjection/DependencyInstaller.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Binds what every scene context has: its id, and the parent of whatever is instantiated without one.
class BaseSceneInstaller : public DependencyInstaller {
public:
    static void Describe(Type<BaseSceneInstaller>& type);

    void InstallBindings(Context& context) override;
};

}
