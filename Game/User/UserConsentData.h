/*
 * Keeps two consents that start out differently, one false and one true. Other code reads them
 * through the getters, changes them through the two methods and follows them through the events.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}
namespace Kestrane::Core::Runtime::inline Synchronization {
class State;
}

namespace Kestrane::Game::Runtime::inline User {

/// What the player has agreed to, kept with the settings.
class UserConsentData final : public BaseBehaviour,
                              public virtual IInjectable,
                              public virtual IInitable,
                              public ISynchronizable {
public:
    static void Describe(Type<UserConsentData>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

    bool DataCollectionConsent() const { return _dataCollectionConsent; }
    /// Announced on every call.
    void GiveDataCollectionConsent();
    bool PersonalizedAdsConsent() const { return _personalizedAdsConsent; }
    // Raises its event only when the value differs from the current one, unlike
    // GiveDataCollectionConsent.
    void SetPersonalizedAdsConsent(bool consent);

    Event<> DataCollectionConsentGiven;
    Event<> PersonalizedAdsConsentChanged;

private:
    Ref<SaveGroup> _settingsSaveManager;
    // No method sets this back to false; apart from Sync, it only goes from false to true.
    bool _dataCollectionConsent = false;
    // Starts true, so the first call that raises the change event is one with false.
    bool _personalizedAdsConsent = true;
};

}
