/*
 * Registers the child change notifier as a behaviour and describes its call list as a field under
 * the member's own name.
 */
#include "Core/Notifiers/TransformChildrenChangeNotifier.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

KESTRANE_TYPE(TransformChildrenChangeNotifier);

void TransformChildrenChangeNotifier::Describe(Type<TransformChildrenChangeNotifier>& type) {
    type.Is<BaseBehaviour>().Field("TransformChildrenChanged",
                                   &TransformChildrenChangeNotifier::TransformChildrenChanged);
}

}
