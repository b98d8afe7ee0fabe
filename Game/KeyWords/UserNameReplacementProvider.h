#pragma once

#include "Core/Core.h"
#include "Core/KeyWords/KeyWordReplacementProvider.h"

namespace Kestrane::Core::Runtime::inline Localization {
class LocalizationKey;
class LocalizationSystem;
}
namespace Kestrane::Game::Runtime::inline User {
class UserSettings;
}

namespace Kestrane::Game::Runtime::inline KeyWords {

/// The player's name, or a default one in their language. A new name refreshes every text that shows it.
class UserNameReplacementProvider final : public KeyWordReplacementProvider, public virtual IInjectable {
public:
    static void Describe(Type<UserNameReplacementProvider>& type);

    void InjectDependencies(DependencyContainer& container) override;
    std::string TargetValue() const override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnUserNameChanged() { TargetValueChanged(); }

    std::shared_ptr<LocalizationKey> _defaultUserNameKey;

    Ref<LocalizationSystem> _localizationSystem;
    Ref<UserSettings> _userSettings;
};

}
