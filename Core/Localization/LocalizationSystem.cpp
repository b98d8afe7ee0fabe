/*
 * Holds the current locale, changes it on request and stores it in the save as an asset id.
 * Requests and loaded ids both pass through `FindSupported`, but they fail differently: an
 * unsupported request keeps the current locale, while an unknown saved id gives the default.
 */
#include "Core/Localization/LocalizationSystem.h"

#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Localization {

KESTRANE_TYPE(LocalizationSystem);

void LocalizationSystem::Describe(Type<LocalizationSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, ISynchronizable>()
        .Field("_defaultLanguage", &LocalizationSystem::_defaultLanguage)
        .Field("_languages", &LocalizationSystem::_languages)
        .Method("ChangeLocalization", &LocalizationSystem::ChangeLocalization);
}

void LocalizationSystem::InjectDependencies(DependencyContainer& container) {
    _saveGroup = container.Resolve<SaveGroup>();
}

void LocalizationSystem::Init() {
    // The default goes in before registration, so it can't overwrite a locale that the save group
    // brings in.
    _currentLocale = _defaultLanguage;
    _saveGroup->RegisterSynchronizable("LocalizationSystem", this);
}

void LocalizationSystem::ChangeLocalization(const std::shared_ptr<Locale>& locale) {
    // Matching by id swaps the caller's pointer for the one in the supported list, so the
    // comparison with `_currentLocale` below can be by pointer.
    const std::shared_ptr<Locale> supported = locale ? FindSupported(locale->GUID()) : nullptr;
    if (!supported) {
        Log::Warning("Language is not found: " + (locale ? locale->ToString() : ""), this);
    } else if (supported != _currentLocale) {
        // Assigned before the event is raised, because handlers such as the text localizers read
        // `CurrentLocale` while it runs.
        _currentLocale = supported;
        LocalizationChanged.Raise();
    }
}

void LocalizationSystem::Sync(State& state) {
    // The cast passes this object as the converter too, so the state can use `Serialize` and
    // `Deserialize` below for the locale.
    state.SyncObject("CurrentLocale", _currentLocale, static_cast<ISynchronizer<std::shared_ptr<Locale>>&>(*this));
}

NodePtr LocalizationSystem::Serialize(const std::shared_ptr<Locale>& locale) {
    return MakeValueNode(Required(locale).GUID());
}

std::shared_ptr<Locale> LocalizationSystem::Deserialize(const NodePtr& node) {
    const std::shared_ptr<Locale> locale = FindSupported(NodeValueAs<std::string>(node));
    // Covers a save that names a language no longer in the list.
    return locale ? locale : _defaultLanguage;
}

std::shared_ptr<Locale> LocalizationSystem::FindSupported(const std::string& id) const {
    const auto found = std::ranges::find_if(
        GetSupportedLocales(), [&](const std::shared_ptr<Locale>& locale) { return Required(locale).GUID() == id; });
    // Both calls return a reference to the same vector, which makes the iterators comparable.
    // Returning the list by value would break this.
    return found == GetSupportedLocales().end() ? nullptr : *found;
}

}
