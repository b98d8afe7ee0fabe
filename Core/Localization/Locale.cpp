/*
 * Makes locales and their container known to the type system, with a locale's code and language as
 * described fields.
 */
#include "Core/Localization/Locale.h"

namespace Kestrane::Core::Runtime::inline Localization {

KESTRANE_TYPE(Locale);

void Locale::Describe(Type<Locale>& type) {
    type.Is<BaseScriptableObject>().Field("_localCode", &Locale::_localCode).Field("_language", &Locale::_language);
}

KESTRANE_TYPE(LocaleContainer, ScriptableObjectContainer<Locale>);

}
