#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Core::Runtime::inline Presenters {

/// The model types that a component presents. Each `IPresenter` enters itself here, so a hub can ask by run-time type.
class PresenterContracts {
public:
    struct Contract {
        const TypeInfo* modelType;
        void (*initialize)(Object& presenter, const std::shared_ptr<Object>& model);
    };

    virtual ~PresenterContracts() = default;

    const std::vector<Contract>& Contracts() const { return _contracts; }

protected:
    void AddContract(Contract contract) { _contracts.push_back(contract); }

private:
    std::vector<Contract> _contracts;
};

/// A view of a `TModel`, which is a class or an interface. A component may present several.
template <class TModel>
class IPresenter : public virtual PresenterContracts {
public:
    virtual void Initialize(const std::shared_ptr<TModel>& model) = 0;

protected:
    IPresenter() { AddContract({&TypeOf<TModel>(), &InitializeErased}); }

private:
    static void InitializeErased(Object& presenter, const std::shared_ptr<Object>& model) {
        Cast<IPresenter>(&presenter)->Initialize(Cast<TModel>(model));
    }
};

}
