#pragma once

#include "Core/Core.h"
#include "Core/Factories/ViewFactory.h"
#include "Core/Presenters/IPresenter.h"

namespace Kestrane::Core::Runtime::inline Presenters {
class PresenterHub;
}

namespace Kestrane::Game::Runtime::inline Inventory {

/// Makes the view of a reward by the reward's type; any other model gets none.
class RewardPresenterFactory final : public ViewFactory {
public:
    static void Describe(Type<RewardPresenterFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;
};

/// Makes the view of a counted item by the item's type; any other model gets none.
class CountedItemPresenterFactory final : public ViewFactory {
public:
    static void Describe(Type<CountedItemPresenterFactory>& type);

protected:
    Ref<GameObject> CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                 Vector3 position) const override;
};

/// Keeps one view under its object, chosen by the model itself from a list of pairs.
class PresenterFactory final : public BaseBehaviour,
                               public IPresenter<Object>,
                               public virtual IDisposable,
                               public virtual IInjectable {
public:
    struct ObjectMapEntry {
        static void Describe(Type<ObjectMapEntry>& type);

        Ref<Object> key;
        Ref<PresenterHub> value;
    };
    using ObjectMap = std::vector<ObjectMapEntry>;

    static void Describe(Type<PresenterFactory>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Initialize(const std::shared_ptr<Object>& model) override;
    /// Forgets the view, which stays where it is.
    void Dispose() override;

    Ref<PresenterHub> CurrentPresenter() const { return _presenter; }

private:
    ObjectMap _modelToPresenterMap;
    Ref<Instantiator> _instantiator;
    Ref<PresenterHub> _presenter;
    Ref<PresenterHub> _presenterTemplate;
};

}
