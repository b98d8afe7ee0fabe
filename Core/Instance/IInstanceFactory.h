#pragma once

#include "Core/DependencyInjection/Instantiator.h"

namespace Kestrane::Core::Runtime::inline Instance {

/// A data asset that makes its own run-time instance, through `Instantiator::InstantiateObject`.
template <class TInstance>
class IInstanceFactory {
public:
    virtual ~IInstanceFactory() = default;
    virtual std::shared_ptr<TInstance> CreateInstance(Instantiator& instantiator) = 0;
};

}
