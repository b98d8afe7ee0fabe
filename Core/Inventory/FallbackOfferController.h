#pragma once

#include "Core/Core.h"
#include "Core/Instance/IInstanceFactory.h"

namespace Kestrane::Core::Runtime::inline Inventory {

/// One showing of an offer. `onFinish` is called once the offer has gone.
class FallbackOfferInstance : public Object {
public:
    virtual void ShowOffer(Action<> onFinish) = 0;
    virtual Routine ShowOfferRoutine(Action<> onFinish) = 0;
};

/// What to offer a player who cannot pay a price.
class FallbackOfferController : public BaseScriptableObject, public IInstanceFactory<FallbackOfferInstance> {
public:
    using Instance = FallbackOfferInstance;

    static void Describe(Type<FallbackOfferController>& type) {
        type.Is<BaseScriptableObject, IInstanceFactory<Instance>>();
    }
};

}
