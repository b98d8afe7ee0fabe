/*
 * Fills a popup with a localized title and message from its arguments and switches it between a
 * closable and a constrained state. Initialize checks the kind of the arguments, localizes both
 * keys for the current locale and hands the flag to SetConstrainedMode. The texts are set only
 * there, so a change of locale while the popup is open does not reach them.
 */
#include "Game/Popups/InformationPopup.h"

#include "Core/Localization/LocalizationKey.h"
#include "Core/Localization/LocalizationSystem.h"
#include "Core/Popups/ClosePopupTriggers.h"
#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Popups {

KESTRANE_TYPE(InformationPopup);
KESTRANE_TYPE(InformationPopup::Args);

void InformationPopup::Args::Describe(Type<Args>& type) {
    type.Is<Popup::Args>()
        .Field("_title", &Args::TitleKey)
        .Field("_message", &Args::MessageKey)
        .Field("_isConstrained", &Args::IsConstrained);
}

void InformationPopup::Describe(Type<InformationPopup>& type) {
    type.Is<Popup>()
        .Field("_title", &InformationPopup::_title)
        .Field("_message", &InformationPopup::_message)
        .Field("_hideInConstrainedMode", &InformationPopup::_hideInConstrainedMode)
        .Field("_disableInConstrainedMode", &InformationPopup::_disableInConstrainedMode)
        .Method("SetConstrainedMode", &InformationPopup::SetConstrainedMode);
}

void InformationPopup::InjectDependencies(DependencyContainer& container) {
    Popup::InjectDependencies(container);
    _localizationSystem = container.Resolve<LocalizationSystem>();
}

void InformationPopup::Initialize(const PopupArgsPtr& args) {
    Popup::Initialize(args);
    // Leaving here also keeps the constrained state as it was.
    if (!args) {
        return;
    }
    const std::shared_ptr<Args> informationArgs = Cast<Args>(args);
    // Null arguments have already returned above, so a null here means that the cast failed.
    if (!informationArgs) {
        throw InvalidCastError("The information popup was shown with arguments of another kind.");
    }
    const std::shared_ptr<Locale>& locale = _localizationSystem->CurrentLocale();
    _title->SetText(Required(informationArgs->TitleKey).Localize(locale));
    _message->SetText(Required(informationArgs->MessageKey).Localize(locale));
    // Passed on even when false, so that a popup reused after a constrained show gets its objects
    // and close buttons back.
    SetConstrainedMode(informationArgs->IsConstrained);
}

void InformationPopup::SetConstrainedMode(bool isConstrained) {
    // With true the listed objects are hidden and the close buttons disabled; false reverses both.
    // Empty entries in either list are skipped.
    for (const Ref<GameObject>& object : _hideInConstrainedMode) {
        if (object) {
            object->SetActive(!isConstrained);
        }
    }
    for (const Ref<ClosePopupWithButtonPressed>& closeButton : _disableInConstrainedMode) {
        if (closeButton) {
            closeButton->SetEnabled(!isConstrained);
        }
    }
}

}
