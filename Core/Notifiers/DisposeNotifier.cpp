/*
 * Registers the dispose notifier together with the interface that gets it disposed.
 */
#include "Core/Notifiers/DisposeNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

KESTRANE_TYPE(DisposeNotifier, BaseBehaviour, IDisposable);

}
