/*
 * Registers the two initialisers that take any object as their model, and exposes the `_model` of
 * each as a field to be authored.
 */
#include "Core/Presenters/PresenterInitializer.h"

namespace Kestrane::Core::Runtime::inline Presenters {

KESTRANE_TYPE(PresenterInitializerOnAwake);

void PresenterInitializerOnAwake::Describe(Type<PresenterInitializerOnAwake>& type) {
    type.Is<BaseBehaviour>().Field("_model", &PresenterInitializerOnAwake::_model);
}

KESTRANE_TYPE(PresenterInitializerOnEnable);

void PresenterInitializerOnEnable::Describe(Type<PresenterInitializerOnEnable>& type) {
    type.Is<BaseBehaviour>().Field("_model", &PresenterInitializerOnEnable::_model);
}

}
