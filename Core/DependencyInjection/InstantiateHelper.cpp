/*
 * Lets a clone switch itself off as it wakes, by a flag that is a registered field and so is
 * copied with it.
 */
#include "Core/DependencyInjection/InstantiateHelper.h"

namespace Kestrane::Core::Runtime::inline DependencyInjection {

KESTRANE_TYPE(InstantiateHelper);

void InstantiateHelper::Describe(Type<InstantiateHelper>& type) {
    type.Is<BaseBehaviour>().Field("_deactivateOnAwake", &InstantiateHelper::_deactivateOnAwake);
}

void InstantiateHelper::Awake() {
    if (_deactivateOnAwake) {
        GetGameObject()->SetActive(false);
    }
}

}
