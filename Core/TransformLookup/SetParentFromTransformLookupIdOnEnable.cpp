/*
 * Moves its object under the transform published for an authored id. The container supplies the
 * lookup system first, and enabling the object then does the work.
 */
#include "Core/TransformLookup/SetParentFromTransformLookupIdOnEnable.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

KESTRANE_TYPE(SetParentFromTransformLookupIdOnEnable);

void SetParentFromTransformLookupIdOnEnable::Describe(Type<SetParentFromTransformLookupIdOnEnable>& type) {
    type.Is<BaseBehaviour, IInjectable>().Field("_transformLookupId",
                                                &SetParentFromTransformLookupIdOnEnable::_transformLookupId);
}

void SetParentFromTransformLookupIdOnEnable::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
}

void SetParentFromTransformLookupIdOnEnable::OnEnable() {
    // The id is resolved afresh at each enable and not watched in between, so an object published
    // later is picked up only at the next enable.
    GetTransform()->SetParent(_transformLookupSystem->FindTransform(_transformLookupId), Keep::Local);
}

}
