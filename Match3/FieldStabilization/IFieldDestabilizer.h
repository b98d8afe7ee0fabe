#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

/// A part of the board that can keep the field from coming to rest.
class IFieldDestabilizer {
public:
    virtual ~IFieldDestabilizer() = default;

    Event<> Destabilized;
    Event<> Stabilized;

    virtual bool IsStable() const = 0;
    virtual std::string GetDebugStateDescription() const = 0;
};

}
