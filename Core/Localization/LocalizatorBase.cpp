/*
 * Subscribes a localizer to the language event at initialization and unsubscribes it at disposal.
 * Both steps use the system resolved at injection, so injection has to come first.
 */
#include "Core/Localization/LocalizatorBase.h"

namespace Kestrane::Core::Runtime::inline Localization {

void LocalizatorBase::Describe(Type<LocalizatorBase>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>();
}

void LocalizatorBase::InjectDependenciesInternal(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

void LocalizatorBase::InitInternal() {
    _localizationSystem->LocalizationChanged += {this, &LocalizatorBase::OnLocalizationChanged};
}

void LocalizatorBase::DisposeInternal() {
    // Must name the same object and method as the subscription, or the handler would stay
    // attached.
    _localizationSystem->LocalizationChanged -= {this, &LocalizatorBase::OnLocalizationChanged};
}

}
