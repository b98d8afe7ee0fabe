/*
 * Fills a text component from a key in the current language. Waking, a change of key, a change of
 * language and a repeated initialization all lead to `Localize`, which leaves the component alone
 * when it has nothing to show.
 */
#include "Core/Localization/LocalizatorText.h"

#include "Engine/Text/Text.h"

namespace Kestrane::Core::Runtime::inline Localization {

KESTRANE_TYPE(LocalizatorRichText, BaseTextLocalizator);
KESTRANE_TYPE(LocalizatorUIText, BaseTextLocalizator);

void BaseTextLocalizator::Describe(Type<BaseTextLocalizator>& type) {
    type.Is<LocalizatorBase>()
        .Field("_textComponent", &BaseTextLocalizator::_textComponent)
        .Field("_textKey", &BaseTextLocalizator::_textKey)
        .Method("Localize", &BaseTextLocalizator::Localize);
}

void BaseTextLocalizator::InitInternal() {
    LocalizatorBase::InitInternal();
    // Its scene was kept for another use, and heard of no change of language meanwhile.
    if (_hasWoken) {
        Localize();
    }
}

void BaseTextLocalizator::Awake() {
    // Until this is set, `InitInternal` leaves the first fill to `Awake`; afterwards each new
    // initialization refreshes the text.
    _hasWoken = true;
    Localize();
}

// With a key, call this only after injection, because `Localize` then dereferences the
// localization system.
void BaseTextLocalizator::SetTextKey(std::shared_ptr<LocalizationKey> key) {
    _textKey = std::move(key);
    Localize();
}

void BaseTextLocalizator::Localize() {
    if (!_textKey) {
        return;
    }
    // The lookup comes before the check of the component, so a missing translation is logged even
    // when there is no component to fill.
    if (std::string text = _textKey->Localize(GetLocalizationSystem().CurrentLocale());
        _textComponent && !text.empty()) {
        _textComponent->SetText(std::move(text));
    }
}

}
