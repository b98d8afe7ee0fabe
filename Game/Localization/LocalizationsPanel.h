#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Localization {
class Locale;
class LocalizationSystem;
}
namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}
namespace Kestrane::Core::Runtime::inline Presenters {
class PresenterHub;
}

namespace Kestrane::Game::Runtime::inline Localization {

/// One button for each supported language, made anew only when the list of languages changes.
class LocalizationsPanel final : public BaseBehaviour, public virtual IInjectable {
public:
    using LocaleList = std::vector<std::shared_ptr<Locale>>;

    static void Describe(Type<LocalizationsPanel>& type);

    void InjectDependencies(DependencyContainer& container) override;
    /// Brings the list up to date with the supported languages.
    void OnPopupShown(Ref<Popup> popup);

private:
    void Awake() override;
    void OnDestroy() override;
    void ClearPresenters(const LocaleList& locales);
    void InitializePresenters(const LocaleList& locales);

    Ref<PresenterHub> _presenterPrefab;
    Ref<Transform> _parentTransform;
    Ref<Instantiator> _instantiator;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Popup> _popup;
    /// In the order in which the buttons were made.
    std::vector<std::pair<std::shared_ptr<Locale>, Ref<PresenterHub>>> _presenters;
};

}
