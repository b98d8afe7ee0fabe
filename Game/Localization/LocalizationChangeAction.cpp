/*
 * Lets the player switch language from a list of buttons and passes the current language on to
 * presenters. A press clears the popup's permission to change, locks its close buttons and asks
 * the localization system for the new locale. The system's LocalizationChanged event then reaches
 * each subscribed button, which redraws its mark and unlocks the close buttons; the button of the
 * new language gives the permission back. The other two classes write a localized text and hand
 * the current locale to a PresenterHub.
 */
#include "Game/Localization/LocalizationChangeAction.h"

#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Presenters/PresenterHub.h"
#include "Core/SimpleAnimations/SimpleAnimator.h"
#include "Engine/Interface/Button.h"
#include "Engine/Text/Text.h"
#include "Game/Localization/LocalizationSelectionPopup.h"

namespace Kestrane::Game::Runtime::inline Localization {

namespace {

// Compares by value, so two separate objects for one language are equal. A null equals nothing,
// not even another null.
bool SameLocale(const std::shared_ptr<Locale>& first, const std::shared_ptr<Locale>& second) {
    return first && second && *first == *second;
}

}

KESTRANE_TYPE(LocalizationChangeAction);
KESTRANE_TYPE(LocalizationNamePresenter);
KESTRANE_TYPE(CurrentLocalizationPresenterInitializer);

void LocalizationChangeAction::Describe(Type<LocalizationChangeAction>& type) {
    type.Is<BaseBehaviour, IPresenter<Locale>, IInjectable>()
        .Requires<Button>()
        .Field("_activeLanguage", &LocalizationChangeAction::_activeLanguage)
        .Field("_notActiveLanguage", &LocalizationChangeAction::_notActiveLanguage)
        .Field("_simpleAnimator", &LocalizationChangeAction::_simpleAnimator)
        .Method("OnButtonPressed", &LocalizationChangeAction::OnButtonPressed);
}

void LocalizationChangeAction::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
    _popup = container.Resolve<Popup>();
}

// Injection must have run by now, since the system and the popup are used here.
void LocalizationChangeAction::Awake() {
    _button = GetComponent<Button>();
    _button->Clicked += {this, &LocalizationChangeAction::OnButtonPressed};
    _localizationSystem->LocalizationChanged += {this, &LocalizationChangeAction::LocalizationChanged};
    // The presses depend on this more specific popup type; while the reference is empty,
    // OnButtonPressed does nothing.
    _localizationSelectionPopup = _popup.As<LocalizationSelectionPopup>();
}

void LocalizationChangeAction::OnDestroy() {
    // _button is set only in Awake, so it is tested in case that never ran.
    if (_button) {
        _button->Clicked -= {this, &LocalizationChangeAction::OnButtonPressed};
    }
    if (_localizationSystem) {
        _localizationSystem->LocalizationChanged -= {this, &LocalizationChangeAction::LocalizationChanged};
    }
}

void LocalizationChangeAction::Initialize(const std::shared_ptr<Locale>& model) {
    _model = model;
    InitLanguage(_localizationSystem->CurrentLocale());
}

void LocalizationChangeAction::InitLanguage(const std::shared_ptr<Locale>& languageInfo) {
    const bool isCurrent = SameLocale(_model, languageInfo);
    if (_activeLanguage) {
        _activeLanguage->SetActive(isCurrent);
    }
    if (_notActiveLanguage) {
        _notActiveLanguage->SetActive(!isCurrent);
    }
    // Only the button of the current language gives the permission, so the popup accepts no press
    // until that button has been initialised, and again none until a change has arrived.
    if (isCurrent && _localizationSelectionPopup) {
        _localizationSelectionPopup->SetIsChangingAllow(true);
    }
}

void LocalizationChangeAction::OnButtonPressed() {
    // A press on the current language, or during a running change, is dropped. With English
    // current, pressing French passes and clears the permission; pressing German before the change
    // arrives then stops here.
    if (!_model || SameLocale(_model, _localizationSystem->CurrentLocale()) || !_localizationSelectionPopup ||
        !_localizationSelectionPopup->IsChangingAllow()) {
        return;
    }
    _localizationSelectionPopup->SetIsChangingAllow(false);
    if (_simpleAnimator) {
        _simpleAnimator->Stop();
        _simpleAnimator->Play(SimpleAnimationType::Show);
    }
    if (_activeLanguage) {
        _activeLanguage->SetActive(false);
    }
    // The permission and the close buttons are both locked before the change is requested. Were
    // LocalizationChanged raised within the call below, locking afterwards would undo its
    // unlocking and leave the popup stuck.
    _localizationSelectionPopup->LockCloseButtons();
    _localizationSystem->ChangeLocalization(_model);
}

void LocalizationChangeAction::LocalizationChanged() {
    if (_simpleAnimator) {
        _simpleAnimator->Stop();
        _simpleAnimator->Play(SimpleAnimationType::Hide);
    }
    // Runs on each button, not just the pressed one: the old language's button loses its mark here
    // and the new one's gains it.
    InitLanguage(_localizationSystem->CurrentLocale());
    if (_localizationSelectionPopup) {
        _localizationSelectionPopup->UnlockCloseButtons();
    }
}

void LocalizationNamePresenter::Describe(Type<LocalizationNamePresenter>& type) {
    type.Is<BaseBehaviour, IPresenter<LocalizationKey>, IInjectable>().Requires<Text>();
}

void LocalizationNamePresenter::InjectDependencies(DependencyContainer& container) {
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

// The text is resolved once, for the locale current at this call. This class does not listen for
// changes, so it must be initialised again to show another language.
void LocalizationNamePresenter::Initialize(const std::shared_ptr<LocalizationKey>& model) {
    const Ref<Text> text = GetComponent<Text>();
    text->SetText(Required(model).Localize(_localizationSystem->CurrentLocale()));
    // Laid out now, so that whatever measures it this frame sees the new text.
    text->GetLayout();
}

void CurrentLocalizationPresenterInitializer::Describe(Type<CurrentLocalizationPresenterInitializer>& type) {
    type.Is<BaseBehaviour, IInjectable>().Requires<PresenterHub>().Method(
        "Initialize", &CurrentLocalizationPresenterInitializer::Initialize);
}

void CurrentLocalizationPresenterInitializer::InjectDependencies(DependencyContainer& container) {
    _localization = container.Resolve<LocalizationSystem>();
}

// Subscribed from Awake to OnDestroy rather than per enabling; OnEnable fetches the current locale
// separately, as no event announces the one already in use.
void CurrentLocalizationPresenterInitializer::Awake() {
    _localization->LocalizationChanged += {this, &CurrentLocalizationPresenterInitializer::Initialize};
}

void CurrentLocalizationPresenterInitializer::OnEnable() {
    Initialize();
}

void CurrentLocalizationPresenterInitializer::OnDestroy() {
    if (_localization) {
        _localization->LocalizationChanged -= {this, &CurrentLocalizationPresenterInitializer::Initialize};
    }
}

void CurrentLocalizationPresenterInitializer::Initialize() {
    // Looks up the hub and the locale on each call, so it can serve as event handler, named method
    // and enabling step alike without arguments.
    GetComponent<PresenterHub>()->Initialize(_localization->CurrentLocale());
}

}
