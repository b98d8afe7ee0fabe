#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

/// The place of a handler in the field-stabilized event; lower runs first.
class FieldStabilizationOrder final : public BaseScriptableObject {
public:
    static void Describe(Type<FieldStabilizationOrder>& type);

    int Order() const { return _order; }

private:
    int _order = 0;
};

}
