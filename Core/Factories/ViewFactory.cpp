/*
 * Has the base factory create the view, then gives the model to its presenters, through the view's
 * own PresenterHub if it has one and otherwise through the static Initialize on its transform.
 */
#include "Core/Factories/ViewFactory.h"

#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Core::Runtime::inline Factories {

KESTRANE_TYPE(ViewFactory);

void ViewFactory::Describe(Type<ViewFactory>& type) {
    type.Is<ModelSubclassToGameObjectFactory>();
}

Ref<GameObject> ViewFactory::CreateObject(const Variant& model, Instantiator& instantiator, Ref<SceneObject> parent,
                                          Vector3 position) const {
    const Ref<GameObject> view = ModelSubclassToGameObjectFactory::CreateObject(model, instantiator, parent, position);
    // Without a view there is nothing to initialize, so the caller gets null and must be ready for
    // it.
    if (!view) {
        return nullptr;
    }
    if (const Ref<PresenterHub> hub = view->GetComponent<PresenterHub>()) {
        hub->Initialize(model.HeldObject());
    } else {
        PresenterHub::Initialize(view->GetTransform(), model.HeldObject());
    }
    return view;
}

}
