#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Base of the components that end their own object, through its context, once something has finished.
class SelfDisposingBehaviour : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SelfDisposingBehaviour>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    void DisposeOwnObject();

private:
    std::shared_ptr<Instantiator> _instantiator;
};

}
