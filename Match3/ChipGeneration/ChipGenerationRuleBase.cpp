#include "Match3/ChipGeneration/ChipGenerationRuleBase.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(ChipGenerationRuleBase);

void ChipGenerationRuleBase::Describe(Type<ChipGenerationRuleBase>& type) {
    type.Is<BaseBehaviour, ISynchronizable, IInjectable, IDisposable>();
}

void ChipGenerationRuleBase::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void ChipGenerationRuleBase::Dispose() {
    // The layout made the rule's object for it, so nothing else would take it away.
    if (_instantiator) {
        _instantiator->DisposeGameObject(GetGameObject());
    }
}

}
