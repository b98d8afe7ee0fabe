#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline Identification {

/// Base of the assets that are nothing but a name for something.
class DataId : public BaseScriptableObject {
public:
    static void Describe(Type<DataId>& type);
};

}
