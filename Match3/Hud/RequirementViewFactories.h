#pragma once

#include "Core/Factories/ViewFactory.h"

namespace Kestrane::Match3::Runtime::inline Hud {

/// The view template for each kind of requirement asset.
class RequirementViewFactory final : public ViewFactory {};

/// The view template for each kind of running requirement.
class RequirementInstanceViewFactory final : public ViewFactory {};

}
