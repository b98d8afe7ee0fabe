/*
 * Three components that each open one legal page through an operation that scenes can bind. The
 * address is read from the injected game constants at the time of the call and handed to the link
 * opener service, so injection has to come first.
 */
#include "Game/VisualScripting/LegalPageOpenActions.h"

#include "Core/General/GameConstantsAsset.h"
#include "Engine/Device/LinkOpener.h"

namespace Kestrane::Game::Runtime::inline VisualScripting {

KESTRANE_TYPE(PrivacyPolicyOpenAction);
KESTRANE_TYPE(TermsOfUsageOpenAction);
KESTRANE_TYPE(EulaOpenAction);

void PrivacyPolicyOpenAction::Describe(Type<PrivacyPolicyOpenAction>& type) {
    type.Is<BaseBehaviour, IInjectable>().Method("OpenPrivacyPolicy", &PrivacyPolicyOpenAction::OpenPrivacyPolicy);
}

void PrivacyPolicyOpenAction::InjectDependencies(DependencyContainer& container) {
    _gameConstants = container.Resolve<GameConstantsAsset>();
}

void PrivacyPolicyOpenAction::OpenPrivacyPolicy() const {
    // The opener is looked up on each call and not kept, so the service need only be registered by
    // then, not at injection.
    Services::Get<ILinkOpener>().Open(_gameConstants->PrivacyPolicyURL());
}

void TermsOfUsageOpenAction::Describe(Type<TermsOfUsageOpenAction>& type) {
    type.Is<BaseBehaviour, IInjectable>().Method("OpenTermsOfUsage", &TermsOfUsageOpenAction::OpenTermsOfUsage);
}

void TermsOfUsageOpenAction::InjectDependencies(DependencyContainer& container) {
    _gameConstants = container.Resolve<GameConstantsAsset>();
}

void TermsOfUsageOpenAction::OpenTermsOfUsage() const {
    Services::Get<ILinkOpener>().Open(_gameConstants->TermsOfUsageURL());
}

void EulaOpenAction::Describe(Type<EulaOpenAction>& type) {
    // The same operation name as in TermsOfUsageOpenAction, so it is the component's type that
    // decides which page opens. Here that is the one from EulaURL.
    type.Is<BaseBehaviour, IInjectable>().Method("OpenTermsOfUsage", &EulaOpenAction::OpenTermsOfUsage);
}

void EulaOpenAction::InjectDependencies(DependencyContainer& container) {
    _gameConstants = container.Resolve<GameConstantsAsset>();
}

void EulaOpenAction::OpenTermsOfUsage() const {
    Services::Get<ILinkOpener>().Open(_gameConstants->EulaURL());
}

}
