/*
 * Registers the installer base as a component; derived classes supply the bindings.
 */
#include "Core/DependencyInjection/DependencyInstaller.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

void DependencyInstaller::Describe(Type<DependencyInstaller>& type) {
    type.Is<Component>();
}

}
