/*
 * Declares the component that links the random source and the level info to the debug property
 * system. Init registers the getters and Dispose removes them, both through references that
 * injection has filled.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {
class ICurrentLevelInfoProvider;
}

namespace Kestrane::Core::Runtime::inline Debug {
class DebugPropertiesSystem;
}
namespace Kestrane::Core::Runtime::inline General {
class ICustomRandom;
}

namespace Kestrane::Match3::Runtime::inline Systems {

/// Shows the level's id and seed among the debug properties.
class Match3DebugPropertiesProvider final : public BaseBehaviour,
                                            public virtual IInjectable,
                                            public virtual IInitable,
                                            public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    // Resolved under the name "Random", so the seed shown is that generator's.
    Ref<ICustomRandom> _random;
    // Still needed after Init, since Dispose unregisters through it.
    Ref<DebugPropertiesSystem> _debugPropertiesSystem;
    Ref<ICurrentLevelInfoProvider> _currentLevelInfoProvider;
};

}
