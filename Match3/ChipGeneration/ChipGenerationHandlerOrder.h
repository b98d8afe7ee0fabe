#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// The place of a handler in the chip-generated event; lower runs first.
class ChipGenerationHandlerOrder final : public BaseScriptableObject {
public:
    static void Describe(Type<ChipGenerationHandlerOrder>& type);

    int Order() const { return _order; }

private:
    int _order = 0;
};

}
