/*
 * Holds an id, an optional target and the moment of publishing. It hands itself to the context,
 * which reads the id and the target back through the public getters.
 */
#pragma once

#include "Core/TransformLookup/TransformLookupContextRegistrator.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

/// Publishes an object under an id: from its `Init` to its `Dispose`, or while it is enabled.
class TransformLookupRegistrator final : public BaseBehaviour,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    enum class RegistrationType { Init, OnEnable };

    static void Describe(Type<TransformLookupRegistrator>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    // May be null; the context then throws, on unregistering as well as on registering.
    const std::shared_ptr<TransformLookupId>& Id() const { return _id; }
    // Without a target, the object publishes its own transform. The context calls this once per
    // registration and stores the result, so a later change of `_target` shows only after
    // registering again.
    Ref<Transform> TargetTransform() const { return _target ? _target : GetTransform(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<TransformLookupId> _id;
    Ref<Transform> _target;
    RegistrationType _registrationType = RegistrationType::Init;
    Ref<TransformLookupContextRegistrator> _transformLookupContext;
};

}
