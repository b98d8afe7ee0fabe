#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Cell {

/// What a cell hands its impacts to, lowest priority first.
class ICellImpactReceiver {
public:
    virtual ~ICellImpactReceiver() = default;
    virtual int Priority() const = 0;
    virtual bool CanReceive(const std::shared_ptr<ImpactType>& type) const = 0;
    virtual void Receive(const std::shared_ptr<ImpactType>& type) = 0;
};

}
