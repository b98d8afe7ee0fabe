#pragma once

#include "Core/Serialized/SerializedReference.h"

namespace Kestrane::Core::Runtime::inline Activity {

/// One reason for an `ActivityController` to have its objects on or off.
class IActivityCondition {
public:
    virtual ~IActivityCondition() = default;

    virtual bool ShouldBeActive() const = 0;

    /// The answer may have changed.
    Event<> ShouldBeActiveChanged;
};

using ActivityConditionReference = SerializedReference<IActivityCondition>;

}
