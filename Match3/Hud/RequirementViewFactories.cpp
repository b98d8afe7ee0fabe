/*
 * Registers the two view factory types with ViewFactory as their base.
 */
#include "Match3/Hud/RequirementViewFactories.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(RequirementViewFactory, ViewFactory);
KESTRANE_TYPE(RequirementInstanceViewFactory, ViewFactory);

}
