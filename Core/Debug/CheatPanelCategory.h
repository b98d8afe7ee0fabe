#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline Debug {

/// A tab of the cheat panel, labelled with the asset's name.
class CheatPanelCategory final : public BaseScriptableObject {};

}
