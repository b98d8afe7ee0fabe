/*
 * Turns a yes or no from the subclass into the active state of the object.
 */
#pragma once

#include "Core/Presenters/BasePresenter.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Switches its own object by its model.
template <class TSourceModel>
class BaseActivityPresenter : public BasePresenter<TSourceModel> {
public:
    static void Describe(Type<BaseActivityPresenter>& type) { type.template Is<BasePresenter<TSourceModel>>(); }

protected:
    virtual bool CanActivate() const = 0;
    // `CanAttachModel` is not narrowed here, so an inactive object still gets its model and can
    // switch itself on.
    void UpdateModel() override { this->GetGameObject()->SetActive(CanActivate()); }
};

}
