#pragma once

#include "Core/Base/BaseBehaviour.h"

namespace Kestrane::Core::Runtime::inline Identification {

/// Names one particular scene object, for data that is kept per instance.
class InstanceId : public BaseBehaviour {
public:
    static void Describe(Type<InstanceId>& type);

    virtual std::string Id() const = 0;
};

}
