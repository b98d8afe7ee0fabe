/*
 * Chooses and creates views for models. The two ViewFactory subclasses are gates: they check the
 * type of the object held by the variant and leave the creation itself to the base class.
 * PresenterFactory instead looks the model up by equality in its list of pairs, keeps a single
 * view under its own transform and replaces it only when the chosen template changes. It needs its
 * Instantiator injected before a model can bring up a view.
 */
#include "Game/Inventory/PresenterFactories.h"

#include "Core/Inventory/CountedItem.h"
#include "Core/Inventory/Reward.h"
#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Game::Runtime::inline Inventory {

KESTRANE_TYPE(RewardPresenterFactory);
KESTRANE_TYPE(CountedItemPresenterFactory);
KESTRANE_TYPE(PresenterFactory);

void RewardPresenterFactory::Describe(Type<RewardPresenterFactory>& type) {
    type.Is<ViewFactory>();
}

Ref<GameObject> RewardPresenterFactory::CreateObject(const Variant& model, Instantiator& instantiator,
                                                     Ref<SceneObject> parent, Vector3 position) const {
    // Null here means that this factory has no view for the model, and the base lookup is not
    // reached.
    if (!model.HeldObject().As<Reward::Instance>()) {
        return nullptr;
    }
    return ViewFactory::CreateObject(model, instantiator, parent, position);
}

void CountedItemPresenterFactory::Describe(Type<CountedItemPresenterFactory>& type) {
    type.Is<ViewFactory>();
}

Ref<GameObject> CountedItemPresenterFactory::CreateObject(const Variant& model, Instantiator& instantiator,
                                                          Ref<SceneObject> parent, Vector3 position) const {
    if (!model.HeldObject().As<CountedItem>()) {
        return nullptr;
    }
    return ViewFactory::CreateObject(model, instantiator, parent, position);
}

void PresenterFactory::ObjectMapEntry::Describe(Type<ObjectMapEntry>& type) {
    type.Field("key", &ObjectMapEntry::key).Field("value", &ObjectMapEntry::value);
}

void PresenterFactory::Describe(Type<PresenterFactory>& type) {
    type.Is<BaseBehaviour, IPresenter<Object>, IDisposable, IInjectable>().Field(
        "_modelToPresenterMap", &PresenterFactory::_modelToPresenterMap);
}

void PresenterFactory::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void PresenterFactory::Initialize(const std::shared_ptr<Object>& model) {
    Ref<PresenterHub> presenterTemplate;
    if (model) {
        // The first matching pair wins, so order matters if two keys equal the model. Pairs with
        // an empty key are skipped, because the comparison is called through the key.
        const auto found = std::ranges::find_if(_modelToPresenterMap, [&](const ObjectMapEntry& entry) {
            return entry.key.Get() && entry.key->Equals(*model);
        });
        if (found != _modelToPresenterMap.end()) {
            presenterTemplate = found->value;
        }
    }
    // Templates are compared, not models: if A and B both map to T, going from A to B keeps the
    // view and only initializes it again. A null or unmapped model leaves the template null, so
    // the current view is disposed of and none replaces it.
    if (presenterTemplate != _presenterTemplate) {
        if (const Ref<PresenterHub> current = std::exchange(_presenter, nullptr); current) {
            _instantiator->DisposeGameObject(current->GetGameObject());
        }
        if (presenterTemplate) {
            _presenter = _instantiator->Instantiate(presenterTemplate, GetTransform(), false);
        }
        _presenterTemplate = presenterTemplate;
    }
    if (_presenter && model) {
        _presenter->Initialize(model);
    }
}

void PresenterFactory::Dispose() {
    // Both fields must be cleared together. With the template left set, a later Initialize that
    // picks it again would skip instantiation and have no view to fill.
    _presenter = nullptr;
    _presenterTemplate = nullptr;
}

}
