#pragma once

#include "Core/Presenters/BasePresenter.h"
#include "Core/Presenters/PresenterHub.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// Lets one model, or any, through to the hub on its object.
template <class TSourceModel>
class PresenterFilter : public BasePresenter<TSourceModel>, public virtual IInjectable {
public:
    static void Describe(Type<PresenterFilter>& type) { type.template Is<BasePresenter<TSourceModel>, IInjectable>(); }

    void InjectDependencies(DependencyContainer& /*container*/) override {
        _hub = this->template GetComponent<PresenterHub>();
    }

protected:
    /// Null lets every model through.
    virtual std::shared_ptr<TSourceModel> FilteredModel() const = 0;

    void UpdateModel() override {
        if (const std::shared_ptr<TSourceModel> filtered = FilteredModel();
            !filtered || filtered == this->SourceModel()) {
            _hub->Initialize(this->SourceModel());
        }
    }

private:
    Ref<PresenterHub> _hub;
};

}
