/*
 * Keeps one language button per supported locale, refreshed each time the popup is showing.
 * OnPopupShown takes the supported list, ClearPresenters drops the buttons that no longer match
 * it, and InitializePresenters adds the missing ones and initialises them all. Clearing has to
 * come first, because the second step relies on the entries left in _presenters having a locale
 * and a hub.
 */
#include "Game/Localization/LocalizationsPanel.h"

#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/Popup.h"
#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Game::Runtime::inline Localization {

namespace {

// Compares locales by value and passes over nulls, so a null locale is never found.
bool Contains(const LocalizationsPanel::LocaleList& locales, const std::shared_ptr<Locale>& locale) {
    return std::ranges::any_of(
        locales, [&](const std::shared_ptr<Locale>& listed) { return listed && locale && *listed == *locale; });
}

}

KESTRANE_TYPE(LocalizationsPanel);

void LocalizationsPanel::Describe(Type<LocalizationsPanel>& type) {
    type.Is<BaseBehaviour, IInjectable>()
        .Field("_presenterPrefab", &LocalizationsPanel::_presenterPrefab)
        .Field("_parentTransform", &LocalizationsPanel::_parentTransform);
}

void LocalizationsPanel::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _localizationSystem = container.Resolve<LocalizationSystem>();
    _popup = container.Resolve<Popup>();
}

void LocalizationsPanel::Awake() {
    _popup->Showing += {this, &LocalizationsPanel::OnPopupShown};
}

void LocalizationsPanel::OnDestroy() {
    if (_popup) {
        _popup->Showing -= {this, &LocalizationsPanel::OnPopupShown};
    }
}

void LocalizationsPanel::OnPopupShown(Ref<Popup> /*popup*/) {
    // A copy: changing the language may change the list.
    const LocaleList locales = _localizationSystem->GetSupportedLocales();
    ClearPresenters(locales);
    InitializePresenters(locales);
}

void LocalizationsPanel::ClearPresenters(const LocaleList& locales) {
    // Iterates over a copy because the loop erases from _presenters. If the list held English and
    // French and the supported ones are now English and German, French is disposed of here and
    // German is made in the next step.
    const auto presenters = _presenters;
    for (const auto& [locale, hub] : presenters) {
        if (hub && Contains(locales, locale)) {
            continue;
        }
        // An entry whose hub is already gone has nothing to dispose of, but is still erased so
        // that a new button can be made for its locale.
        if (hub) {
            _instantiator->DisposeGameObject(hub->GetGameObject());
        }
        std::erase_if(_presenters, [&locale = locale, &hub = hub](const auto& entry) {
            return entry.first == locale && entry.second == hub;
        });
    }
}

void LocalizationsPanel::InitializePresenters(const LocaleList& locales) {
    for (const std::shared_ptr<Locale>& locale : locales) {
        // Both sides are dereferenced, so the supported list must hold no null. A locale listed
        // twice finds its first entry again and gets no second button.
        auto found = std::ranges::find_if(_presenters, [&](const auto& entry) { return *entry.first == *locale; });
        if (found == _presenters.end()) {
            const Ref<PresenterHub> hub = _instantiator->Instantiate(_presenterPrefab, _parentTransform, false);
            hub->GetGameObject()->SetName(locale->LocalCode());
            hub->GetTransform()->SetLocalPosition({});
            hub->GetTransform()->SetLocalScale({1, 1, 1});
            _presenters.emplace_back(locale, hub);
            // Adding to the vector may invalidate iterators, so the new entry is looked up afresh.
            found = std::prev(_presenters.end());
        }
        // Kept buttons are initialised as well as new ones, so their presenters receive the locale
        // on each showing.
        found->second->Initialize(locale);
    }
}

}
