/*
 * Declares the owner of the current language, which listeners follow by subscribing to an event
 * and then reading the locale back. It acts both as an object that is saved and as the converter
 * between a locale and its saved form. Injection must come before `Init`, which uses the save
 * group.
 */
#pragma once

#include "Core/Core.h"
#include "Core/Localization/LocalizationKey.h"
#include "Core/Synchronization/ISynchronizable.h"
#include "Core/Synchronization/ISynchronizer.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline Localization {

/// Keeps the player's language. Loading it from the save raises nothing.
class LocalizationSystem final : public BaseBehaviour,
                                 public virtual IInjectable,
                                 public virtual IInitable,
                                 public ISynchronizable,
                                 public ISynchronizer<std::shared_ptr<Locale>> {
public:
    static void Describe(Type<LocalizationSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;

    // Needs `_languages` to be assigned; lookups for requests and for loading both come through
    // here.
    const std::vector<std::shared_ptr<Locale>>& GetSupportedLocales() const { return Required(_languages).GetAssets(); }
    // Gives a reference to the member, so it shows the new locale after a change. Copy it to keep
    // the old one. It is null until `Init` has run.
    const std::shared_ptr<Locale>& CurrentLocale() const { return _currentLocale; }
    void ChangeLocalization(const std::shared_ptr<Locale>& locale);

    void Sync(State& state) override;
    NodePtr Serialize(const std::shared_ptr<Locale>& locale) override;
    std::shared_ptr<Locale> Deserialize(const NodePtr& node) override;

    // Carries no locale; handlers ask for `CurrentLocale`. Choosing the language already in use
    // doesn't raise it.
    Event<> LocalizationChanged;

private:
    std::shared_ptr<Locale> FindSupported(const std::string& id) const;

    std::shared_ptr<Locale> _defaultLanguage;
    std::shared_ptr<LocaleContainer> _languages;
    Ref<SaveGroup> _saveGroup;
    std::shared_ptr<Locale> _currentLocale;
};

}
