#pragma once

#include "Core/Presenters/BasePresenter.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Has its model attached only while it is active and enabled.
template <class TSourceModel>
class BaseViewPresenter : public BasePresenter<TSourceModel> {
public:
    static void Describe(Type<BaseViewPresenter>& type) { type.template Is<BasePresenter<TSourceModel>>(); }

protected:
    bool CanAttachModel() const override { return this->IsActiveAndEnabled(); }
    void OnEnable() override { this->AttachModel(); }
    void OnDisable() override { this->DetachModel(); }
};

}
