/*
 * Holds two consent flags, has them saved through the "Settings" save group, and raises an event
 * when an answer is given. Init registers with the group that InjectDependencies resolved, so
 * injection has to come first.
 */
#include "Game/User/UserConsentData.h"

#include "Core/Saves/SaveGroup.h"

namespace Kestrane::Game::Runtime::inline User {

KESTRANE_TYPE(UserConsentData);

void UserConsentData::Describe(Type<UserConsentData>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>()
        .Field("_dataCollectionConsent", &UserConsentData::_dataCollectionConsent)
        .Field("_personalizedAdsConsent", &UserConsentData::_personalizedAdsConsent)
        .Method("GiveDataCollectionConsent", &UserConsentData::GiveDataCollectionConsent)
        .NamedEvent("DataCollectionConsentGiven", &UserConsentData::DataCollectionConsentGiven)
        .NamedEvent("PersonalizedAdsConsentChanged", &UserConsentData::PersonalizedAdsConsentChanged);
}

void UserConsentData::InjectDependencies(DependencyContainer& container) {
    _settingsSaveManager = container.Resolve<SaveGroup>("Settings");
}

void UserConsentData::Init() {
    _settingsSaveManager->RegisterSynchronizable("UserConsentData", this);
}

void UserConsentData::Sync(State& state) {
    // Works on the fields directly, so a value that arrives here raises neither event.
    state.SyncBool("DataCollectionConsent", _dataCollectionConsent);
    state.SyncBool("PersonalizedAdsConsent", _personalizedAdsConsent);
}

void UserConsentData::GiveDataCollectionConsent() {
    // Set before the event, so that a listener reading the flag already sees true.
    _dataCollectionConsent = true;
    DataCollectionConsentGiven.Raise();
}

void UserConsentData::SetPersonalizedAdsConsent(bool consent) {
    // Only a real change is announced: starting from true, a call with true does nothing, and a
    // call with false stores it and raises once.
    if (consent != _personalizedAdsConsent) {
        _personalizedAdsConsent = consent;
        PersonalizedAdsConsentChanged.Raise();
    }
}

}
