#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

/// The place of an impact controller among a chip's; higher runs first.
class ImpactPriority final : public BaseScriptableObject {
public:
    static void Describe(Type<ImpactPriority>& type);

    int Value() const { return _value; }

private:
    int _value = 0;
};

}
