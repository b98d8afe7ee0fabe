/*
 * Tells the device never to sleep when the flag is off, and otherwise leaves its timeout alone.
 * The flag is read only in Awake, so a later change has no effect.
 */
#include "Core/Behaviours/ScreenSleepController.h"

#include "Engine/Device/Device.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(ScreenSleepController);

void ScreenSleepController::Describe(Type<ScreenSleepController>& type) {
    type.Is<BaseBehaviour>().Field("_screenSleepEnabled", &ScreenSleepController::_screenSleepEnabled);
}

void ScreenSleepController::Awake() {
    if (!_screenSleepEnabled) {
        Services::Get<IDevice>().SetSleepTimeout(IDevice::NeverSleep);
    }
}

}
