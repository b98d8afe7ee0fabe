/*
 * Declares scheduling for one cell or for a group. Both forms draw from the same counter, so hits
 * scheduled in one call can be told from those of another by their id.
 */
#pragma once

#include "Core/Core.h"
#include "Match3/Impacting/Impact.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}
namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Impacting {

/// Schedules impacts on cells and numbers them.
class ImpactSystem final : public BaseBehaviour {
public:
    std::shared_ptr<Impact> ScheduleImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& type);
    /// They all get the same id.
    std::vector<std::shared_ptr<Impact>> ScheduleImpact(const std::vector<Ref<CellComponent>>& cells,
                                                        const std::shared_ptr<ImpactType>& type);

private:
    // Raised before it is used, so the first id is 1.
    int _lastImpactId = 0;
};

}
