#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizer.h"
#include "Core/Synchronization/Node.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// The templates that layouts place or refer to, by origin id. Ids are only ever read: an object does not know which
/// template it came from, so writing one gives no id.
class LevelBuilderOriginsFactory final : public BaseScriptableObject {
public:
    class InstanceBase;
    template <class T>
    class Instance;
    template <class T>
    class Reference;

    /// Stands for no template.
    static constexpr int OriginIdDefaultValue = -1;

    static void Describe(Type<LevelBuilderOriginsFactory>& type);

    /// An authoring tool's factory. The running game has none: this logs an error and gives null.
    static std::shared_ptr<LevelBuilderOriginsFactory> InstanceEditor();
    static int ReadOriginId(const NodePtr& node);

    std::vector<Ref<GameObject>> Objects() const { return _originsDictionary.Values(); }
    /// Warns, and is empty, for an id that is not listed.
    Ref<GameObject> TryGetOrigin(int id) const;
    /// An id for a new template.
    int GetUniqueId() const;

private:
    KeyValueList<int, Ref<GameObject>> _originsDictionary;
};

class LevelBuilderOriginsFactory::InstanceBase : public Object, public virtual IInjectable {
public:
    /// Sees each new object, and an empty handle for an entry that is null.
    using Initializer = Delegate<bool(Ref<GameObject>)>;

    explicit InstanceBase(Ref<GameObject> parent, Initializer initializeElement = {})
        : _parent(parent), _initializeElement(std::move(initializeElement)) {}

    /// The factory that a build stage places its pieces with under `parent`: injected by the stage's scene. A stage
    /// that no scene injected is one that the layout check made, and its factory makes sleeping copies of the
    /// templates, which read their fields as on a board but are never injected, initialised or woken.
    template <class T>
    static std::shared_ptr<T> ForStage(const auto& instantiator, std::shared_ptr<T> factory) {
        return instantiator ? instantiator->InstantiateObject(std::move(factory)) : factory;
    }

    void InjectDependencies(DependencyContainer& container) override;

protected:
    Ref<GameObject> Create(const NodePtr& factoryNode) const;

private:
    Ref<GameObject> _parent;
    Initializer _initializeElement;
    std::shared_ptr<Instantiator> _instantiator;
    std::shared_ptr<LevelBuilderOriginsFactory> _originsFactory;
};

/// Reads an origin id as the `T` of a new object under a parent; null, with an error, if the id is not listed.
template <class T>
class LevelBuilderOriginsFactory::Instance : public InstanceBase, public ISynchronizationFactory<T> {
public:
    using InstanceBase::InstanceBase;

    NodePtr Serialize(const std::shared_ptr<T>& /*object*/) override { return std::make_shared<NullNode>(); }

    std::shared_ptr<T> Deserialize(const NodePtr& factoryNode) override {
        const Ref<GameObject> created = Create(factoryNode);
        return created ? created->GetComponent<T>().Lock() : nullptr;
    }
};

/// Reads an origin id as the template's own `T`; empty if the id is not listed.
template <class T>
class LevelBuilderOriginsFactory::Reference final : public ISynchronizer<Ref<T>> {
public:
    explicit Reference(std::shared_ptr<LevelBuilderOriginsFactory> factory) : _factory(std::move(factory)) {}

    NodePtr Serialize(const Ref<T>& /*value*/) override { return MakeValueNode(OriginIdDefaultValue); }

    Ref<T> Deserialize(const NodePtr& node) override {
        const Ref<GameObject> origin = Required(_factory).TryGetOrigin(ReadOriginId(node));
        return origin ? origin->GetComponent<T>() : nullptr;
    }

private:
    std::shared_ptr<LevelBuilderOriginsFactory> _factory;
};

}
