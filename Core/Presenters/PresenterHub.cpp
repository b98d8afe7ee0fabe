#include "Core/Presenters/PresenterHub.h"

#include "Core/Extensions/TransformExtensions.h"
#include "Core/Utils/ReflectionUtils.h"

namespace Kestrane::Core::Runtime::inline Presenters {

KESTRANE_TYPE(PresenterHub, BaseBehaviour);

void PresenterHub::Present(Ref<Transform> root, const std::shared_ptr<Object>& model) {
    if (!model) {
        return;
    }
    const auto findPresenters = [&] {
        const auto isOurs = [&](const Ref<Transform>& node) {
            return node == root || !node->GetComponent<PresenterHub>();
        };
        return TransformExtensions::GetComponentsInChildrenWhile<PresenterContracts>(root, isOurs, true, true, true);
    };

    // The described types of the model set the order; any other that is presented here comes after them.
    std::vector<const TypeInfo*> types = ReflectionUtils::EnumerateTypeHierarchy(model->GetType());
    for (const Ref<PresenterContracts>& presenter : findPresenters()) {
        for (const PresenterContracts::Contract& contract : presenter->Contracts()) {
            if (std::ranges::find(types, contract.modelType) == types.end() &&
                contract.modelType->IsInstance(model.get())) {
                types.push_back(contract.modelType);
            }
        }
    }

    // Looked for anew for each type, since a presenter may add others to the tree.
    for (const TypeInfo* type : types) {
        for (const Ref<PresenterContracts>& presenter : findPresenters()) {
            for (const PresenterContracts::Contract& contract : presenter->Contracts()) {
                if (presenter && contract.modelType == type) {
                    contract.initialize(*presenter.Identity().Find(), model);
                }
            }
        }
    }
}

}
