#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/ObjectLifetime/IDisposable.h"

namespace Kestrane::Core::Runtime::inline General {

/// Remembers what may happen only once while the game runs.
class SingleUsePerSessionController final : public BaseBehaviour, public virtual IDisposable {
public:
    bool CanUsed(const std::string& marker) const;
    void Use(const std::string& marker);
    void Dispose() override { _usedMarkers.clear(); }

private:
    std::vector<std::string> _usedMarkers;
};

}
