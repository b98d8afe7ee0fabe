#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// A marker without behaviour: the game has a single screen mode.
class ScreenModeChanger final : public BaseBehaviour {};

}
