/*
 * Hands out impact ids and leaves the creation of the impacts to the cells.
 */
#include "Match3/Impacting/ImpactSystem.h"

#include "Match3/Cell/CellComponent.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

KESTRANE_TYPE(ImpactSystem, BaseBehaviour);

std::shared_ptr<Impact> ImpactSystem::ScheduleImpact(Ref<CellComponent> cell, const std::shared_ptr<ImpactType>& type) {
    return cell->ScheduleSingleImpact(type, ++_lastImpactId);
}

std::vector<std::shared_ptr<Impact>> ImpactSystem::ScheduleImpact(const std::vector<Ref<CellComponent>>& cells,
                                                                  const std::shared_ptr<ImpactType>& type) {
    std::vector<std::shared_ptr<Impact>> impacts;
    // No cells means no id is used up.
    if (cells.empty()) {
        return impacts;
    }
    // Taken once, before the loop: if the last id was 4, three cells all get 5, and the next call
    // gets 6.
    const int id = ++_lastImpactId;
    impacts.reserve(cells.size());
    for (const Ref<CellComponent>& cell : cells) {
        impacts.push_back(cell->ScheduleSingleImpact(type, id));
    }
    return impacts;
}

}
