#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Instance/IInstanceFactory.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline Instance {

/// The part of an instance container that does not depend on the kind of instance.
class BaseInstanceContainer : public BaseBehaviour, public virtual IInjectable {
public:
    static void Describe(Type<BaseInstanceContainer>& type);

    void InjectDependencies(DependencyContainer& container) override;

protected:
    Instantiator& GetInstantiator() const { return Required(_instantiator); }
    /// Null if none has been made.
    std::shared_ptr<Object> FindInstance(Object* factory) const;
    void AddInstance(Object* factory, const std::shared_ptr<Object>& instance, bool isOfRightType);
    std::vector<std::shared_ptr<Object>> AllInstances() const;

private:
    std::shared_ptr<Instantiator> _instantiator;
    OrderedMap<std::shared_ptr<Object>, std::shared_ptr<Object>> _instances;
};

/// Keeps one run-time instance for each asset that is an `IInstanceFactory`. They belong to this container's context,
/// whoever asked for them.
template <class TBaseInstance>
class ScriptableInstanceContainer : public BaseInstanceContainer {
public:
    static void Describe(Type<ScriptableInstanceContainer>& type) { type.template Is<BaseInstanceContainer>(); }

    /// Makes it on the first request. Null if it is not a `TInstance`.
    template <class TInstance = TBaseInstance, class TFactory>
    std::shared_ptr<TInstance> GetInstance(const std::shared_ptr<TFactory>& factory) {
        const std::shared_ptr<Object> instance = FindInstance(AsObject(factory.get()));
        return instance ? Cast<TInstance>(instance) : CreateInstance<TInstance>(factory);
    }

    template <class TInstance = TBaseInstance, class TFactory>
    std::shared_ptr<TInstance> CreateInstance(const std::shared_ptr<TFactory>& factory) {
        const std::shared_ptr<Object> instance = Cast<Object>(Required(factory).CreateInstance(GetInstantiator()));
        AddInstance(AsObject(factory.get()), instance, Cast<TBaseInstance>(instance.get()) != nullptr);
        return Cast<TInstance>(instance);
    }

    /// Those made so far, oldest first.
    std::vector<std::shared_ptr<TBaseInstance>> GetInstances() const {
        std::vector<std::shared_ptr<TBaseInstance>> instances;
        for (const std::shared_ptr<Object>& instance : AllInstances()) {
            instances.push_back(Cast<TBaseInstance>(instance));
        }
        return instances;
    }
};

}
