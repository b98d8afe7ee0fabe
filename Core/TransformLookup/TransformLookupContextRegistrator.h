/*
 * Holds what the registrators of one scene publish. They write to the map, and the system reads it
 * through the reference it keeps between this object's own registration and removal.
 */
#pragma once

#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline TransformLookup {

// Only named here, because its own header includes this one.
class TransformLookupRegistrator;

/// What one scene publishes.
class TransformLookupContextRegistrator final : public BaseBehaviour,
                                                public virtual IInjectable,
                                                public virtual IInitable,
                                                public virtual IDisposable {
public:
    static void Describe(Type<TransformLookupContextRegistrator>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    /// Throws `ArgumentError` if the id is missing, or taken in this scene.
    void Register(const TransformLookupRegistrator& registrator);
    void Unregister(const TransformLookupRegistrator& registrator);
    Ref<Transform> FindTransform(const std::shared_ptr<TransformLookupId>& id) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Must not change between registering and unregistering: the closing callback reads it again
    // to decide whether to act.
    bool _registerOnEnable = true;
    Ref<TransformLookupSystem> _transformLookupSystem;
    // Stores the transform given at registration, not the registrator it came from.
    OrderedMap<std::shared_ptr<TransformLookupId>, Ref<Transform>> _register;
};

}
