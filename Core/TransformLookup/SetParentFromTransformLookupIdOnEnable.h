#pragma once

#include "Core/TransformLookup/TransformLookupSystem.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

/// Moves its object under a published one, keeping its local placement; to the top of its scene if there is none.
class SetParentFromTransformLookupIdOnEnable final : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<SetParentFromTransformLookupIdOnEnable>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void OnEnable() override;

    std::shared_ptr<TransformLookupId> _transformLookupId;
    Ref<TransformLookupSystem> _transformLookupSystem;
};

}
