#pragma once

#include "Core/DependencyInjection/Context.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

/// Declares a context's services. The context's own instantiator and lifetime handler are not bound yet when it runs.
class DependencyInstaller : public Component {
public:
    static void Describe(Type<DependencyInstaller>& type);

    virtual void InstallBindings(Context& context) = 0;
};

}
