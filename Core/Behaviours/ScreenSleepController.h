#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// Keeps the screen awake, if told to.
class ScreenSleepController final : public BaseBehaviour {
public:
    static void Describe(Type<ScreenSleepController>& type);

private:
    void Awake() override;

    bool _screenSleepEnabled = true;
};

}
