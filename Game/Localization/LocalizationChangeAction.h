#pragma once

#include "Core/Core.h"
#include "Core/Presenters/IPresenter.h"

namespace Kestrane::Core::Runtime::inline Localization {
class Locale;
class LocalizationKey;
class LocalizationSystem;
}
namespace Kestrane::Core::Runtime::inline Popups {
class Popup;
}
namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimator;
}
namespace Kestrane::Engine {
class Button;
}

namespace Kestrane::Game::Runtime::inline Localization {

class LocalizationSelectionPopup;

/// The button of one language in the selection popup: it shows whether that language is the current one, and a press
/// changes to it.
class LocalizationChangeAction final : public BaseBehaviour, public IPresenter<Locale>, public virtual IInjectable {
public:
    static void Describe(Type<LocalizationChangeAction>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<Locale>& model) override;

    void OnButtonPressed();
    /// Raised by the language service for every button of the list, during the change.
    void LocalizationChanged();
    void InitLanguage(const std::shared_ptr<Locale>& languageInfo);

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<GameObject> _activeLanguage;
    Ref<GameObject> _notActiveLanguage;
    Ref<SimpleAnimator> _simpleAnimator;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<Popup> _popup;
    std::shared_ptr<Locale> _model;
    Ref<Button> _button;
    Ref<LocalizationSelectionPopup> _localizationSelectionPopup;
};

/// Writes a text in the current language on the text of its object.
class LocalizationNamePresenter final : public BaseBehaviour,
                                        public IPresenter<LocalizationKey>,
                                        public virtual IInjectable {
public:
    static void Describe(Type<LocalizationNamePresenter>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<LocalizationKey>& model) override;

private:
    Ref<LocalizationSystem> _localizationSystem;
};

/// Hands the current language to the presenters under its object, when enabled and after every change.
class CurrentLocalizationPresenterInitializer final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<CurrentLocalizationPresenterInitializer>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Ref<LocalizationSystem> _localization;
};

}
