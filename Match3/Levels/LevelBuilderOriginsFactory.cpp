/*
 * Turns the origin ids found in layout nodes into templates and, through Create, into new objects.
 * The id is read from the node and looked up in the dictionary, and the template it names is
 * either instantiated by the injected Instantiator or, without one, cloned under the parent. The
 * factory comes from injection or else from the layout check that is running. An id with no
 * template gives an empty handle where there is an instantiator and an exception where there is
 * none.
 */
#include "Match3/Levels/LevelBuilderOriginsFactory.h"

#include "Match3/Levels/LevelLayoutReader.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline Levels {

KESTRANE_TYPE(LevelBuilderOriginsFactory);

void LevelBuilderOriginsFactory::Describe(Type<LevelBuilderOriginsFactory>& type) {
    type.Is<BaseScriptableObject>().Field("_originsDictionary", &LevelBuilderOriginsFactory::_originsDictionary);
}

std::shared_ptr<LevelBuilderOriginsFactory> LevelBuilderOriginsFactory::InstanceEditor() {
    // The layout check reads without a scene, with the content's origins.
    if (auto checked = LevelLayoutReader::CheckedOrigins()) {
        return checked;
    }
    // There is no authoring tool inside the game, so nothing but injection ever gives a factory.
    Log::Error("InstanceEditor can be used only in editor. Inject it for runtime");
    return nullptr;
}

int LevelBuilderOriginsFactory::ReadOriginId(const NodePtr& node) {
    // A null pointer and a node that holds no int both end as -1, the id that stands for no
    // template.
    const std::optional<int> id = node ? ValueNode<int>::Read(*node) : std::nullopt;
    return id.value_or(OriginIdDefaultValue);
}

Ref<GameObject> LevelBuilderOriginsFactory::TryGetOrigin(int id) const {
    if (!_originsDictionary.ContainsKey(id)) {
        Log::Warning(fmt::format("OriginsFactory: Was not able to get origin with id - {}", id), this);
        return {};
    }
    return _originsDictionary.FindFirst(id);
}

int LevelBuilderOriginsFactory::GetUniqueId() const {
    // An empty dictionary gives 1, and ids 3 and 7 give 8: gaps are not filled.
    int highest = 0;
    for (const auto& [id, origin] : _originsDictionary) {
        highest = std::max(highest, id);
    }
    return highest + 1;
}

void LevelBuilderOriginsFactory::InstanceBase::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
    _originsFactory = container.ResolveOptional<LevelBuilderOriginsFactory>();
}

Ref<GameObject> LevelBuilderOriginsFactory::InstanceBase::Create(const NodePtr& factoryNode) const {
    // An entry that is an explicit null places nothing, yet the initializer still runs for it. A
    // null pointer does not match here and goes on as id -1.
    if (dynamic_cast<const NullNode*>(factoryNode.get())) {
        if (_initializeElement) {
            _initializeElement({});
        }
        return {};
    }
    const std::shared_ptr<LevelBuilderOriginsFactory> factory = _originsFactory ? _originsFactory : InstanceEditor();
    const int id = ReadOriginId(factoryNode);
    const Ref<GameObject> origin = Required(factory).TryGetOrigin(id);
    if (!origin && !_instantiator) {
        // A check's copy: the stage that asked fails the check, naming the field.
        throw ContentError(fmt::format("no template has the origin id {}", id));
    }
    if (!origin) {
        Log::Error(fmt::format("Didn't find origin with id '{}' in '{}'", id, factory->Name()), factory.get());
        return {};
    }
    const Ref<GameObject> instance =
        _instantiator ? _instantiator->Instantiate(origin, origin->GetTransform()->LocalPosition(), _parent, false)
                      : origin->Clone(_parent->GetTransform());
    // The initializer's bool result is not used, so it cannot reject the new object.
    if (_initializeElement) {
        _initializeElement(instance);
    }
    return instance;
}

}
