#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/Serialized/TypeReference.h"
#include "Core/Synchronization/State.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// Saves which concrete `TRootType` an object is as a short key from its table, `[["key", "TypeName"], ...]`. Several
/// keys may name one type: all are read, and the first is written.
template <class TRootType>
class ObjectSynchronizationFactory : public BaseBehaviour,
                                     public ISynchronizationFactory<TRootType>,
                                     public virtual IInjectable {
public:
    using KeyTypeList = KeyValueList<std::string, TypeReference<TRootType>>;

    static void Describe(Type<ObjectSynchronizationFactory>& type) {
        type.template Is<BaseBehaviour, ISynchronizationFactory<TRootType>, IInjectable>().Field(
            "_keyTypesMap", &ObjectSynchronizationFactory::_keyTypesMap);
    }

    NodePtr Serialize(const std::shared_ptr<TRootType>& object) override {
        const TypeInfo& type = Required(AsObject(object.get())).GetType();
        const std::string key =
            _keyTypesMap.Find([&](const typename KeyTypeList::Pair& pair) { return pair.second.GetType() == &type; })
                .first;
        if (key.empty()) {
            throw KeyNotFoundError("Can't find key for " + type.Name() + " in factory " + Name());
        }
        return MakeValueNode(key);
    }

    std::shared_ptr<TRootType> Deserialize(const NodePtr& factoryNode) override {
        return Instantiate(Required(_instantiator),
                           Required(_keyTypesMap[NodeValueAs<std::string>(factoryNode)].GetType()));
    }

    void InjectDependencies(DependencyContainer& container) override {
        _instantiator = container.Resolve<Instantiator>();
    }

protected:
    /// A new, empty object of `type`; usually `Cast<TRootType>(instantiator.InstantiateObjectFromType(type))`.
    virtual std::shared_ptr<TRootType> Instantiate(Instantiator& instantiator, const TypeInfo& type) = 0;

private:
    KeyTypeList _keyTypesMap;
    std::shared_ptr<Instantiator> _instantiator;
};

}
