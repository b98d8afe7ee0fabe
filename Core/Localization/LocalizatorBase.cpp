#include "Core/Localization/LocalizatorBase.h"

namespace Kestrane::Core::Runtime::inline Localization {

void LocalizatorBase::Describe(Type<LocalizatorBase>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>();
}

void LocalizatorBase::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

void LocalizatorBase::Init() {
    _localizationSystem->LocalizationChanged += {this, &LocalizatorBase::OnLocalizationChanged};
}

void LocalizatorBase::Dispose() {
    _localizationSystem->LocalizationChanged -= {this, &LocalizatorBase::OnLocalizationChanged};
}

}
