/*
 * Registers the destroy notifier as a behaviour without described fields.
 */
#include "Core/Notifiers/DestroyNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

KESTRANE_TYPE(DestroyNotifier, BaseBehaviour);

}
