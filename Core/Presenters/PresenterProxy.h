#pragma once

#include "Core/Presenters/BasePresenter.h"
#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Hands a model derived from its own to the hub on its object.
template <class TSourceModel, class TTargetModel>
class PresenterProxy : public BasePresenter<TSourceModel> {
public:
    static void Describe(Type<PresenterProxy>& type) { type.template Is<BasePresenter<TSourceModel>>(); }

protected:
    /// Null leaves the nested tree as it is.
    virtual std::shared_ptr<TTargetModel> TargetModel() const = 0;

    void UpdateModel() override {
        if (const std::shared_ptr<TTargetModel> target = TargetModel()) {
            this->template GetComponent<PresenterHub>()->Initialize(target);
        }
    }
};

}
