/*
 * Hands the notifier a callback that disposes the object; the notifier must sit on the same
 * object, as its lookup is not checked.
 */
#include "Core/Behaviours/DestroyerBySkeletonAnimationsFinish.h"

#include "Core/Notifiers/SkeletonAnimationsFinishNotifier.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(DestroyerBySkeletonAnimationsFinish, SelfDisposingBehaviour);

void DestroyerBySkeletonAnimationsFinish::Start() {
    GetComponent<SkeletonAnimationsFinishNotifier>()->WaitForAnimationsFinish({this, [this] { DisposeOwnObject(); }});
}

}
