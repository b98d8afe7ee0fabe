/*
 * Checks the board from both ends and describes each mismatch in a sentence. A first walk over the
 * grid's cells notes which cells hold each chip; a second walk over the chips of the grid's scene
 * looks each one up in those notes, then compares it with its view. It reads the live objects of
 * the game in this process, so the session must still exist and the board must be at rest, or
 * views still on their way count as faults.
 */
#include "Tools/Soak/BoardCheck.h"

#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Chip/ChipContainerComponent.h"
#include "Match3/ChipViews/ChipPresenter.h"
#include "Match3/Grid/GridSystem.h"

#include <fmt/format.h>

namespace Kestrane::Soak {
namespace {

using namespace Match3::Runtime;

// Far less than a cell: a view that has come to rest sits exactly on its chip.
constexpr float Tolerance = 1e-3F;

std::string Where(Vector2Int position) {
    return fmt::format("{},{}", position.x, position.y);
}

}

std::vector<std::string> FindBoardFaults() {
    const Ref<GridSystem> grid = SceneManager::FindFirst<GridSystem>();
    // An empty result therefore does not prove that a board was looked at.
    if (!grid) {
        return {};
    }
    std::vector<std::string> faults;
    // Every chip that a cell holds, at any layer, with the cells that hold it.
    std::unordered_map<Ref<ChipComponent>, std::vector<Vector2Int>> holders;
    for (const Ref<CellComponent>& cell : grid->Cells()) {
        if (!cell) {
            continue;
        }
        for (const Ref<ChipContainerComponent>& layer : cell->ChipContainer()->Layers()) {
            if (const Ref<ChipComponent> chip = layer->Chip()) {
                // One entry for each layer that holds the chip. An entry is only ever made here,
                // so a chip found in the map has at least one position.
                holders[chip].push_back(cell->GridPosition());
                if (!chip->GetGameObject()->IsActiveInHierarchy()) {
                    faults.push_back(fmt::format("the chip in {} is not active", Where(cell->GridPosition())));
                }
                if (chip->Cell() != cell) {
                    faults.push_back(fmt::format("the chip in {} takes itself to be in {}", Where(cell->GridPosition()),
                                                 chip->Cell() ? Where(chip->Cell()->GridPosition()) : "no cell"));
                }
                if (chip->ParentContainer() != layer) {
                    faults.push_back(
                        fmt::format("the chip in {} takes itself to be in another slot", Where(cell->GridPosition())));
                }
            }
        }
    }
    // Starting from the scene rather than the cells is what finds chips that no cell holds.
    for (const Ref<ChipComponent>& chip : SceneManager::FindAll<ChipComponent>()) {
        if (chip->GetGameObject()->GetScene() != grid->GetGameObject()->GetScene()) {
            continue;
        }
        const auto held = holders.find(chip);
        if (held == holders.end()) {
            faults.push_back(fmt::format("a chip '{}' is in no cell", chip->GetGameObject()->Name()));
            // The checks below name the chip by its first cell, and this one has none.
            continue;
        }
        if (held->second.size() > 1) {
            faults.push_back(fmt::format("one chip is in {} cells, among them {} and {}", held->second.size(),
                                         Where(held->second[0]), Where(held->second[1])));
        }
        const Ref<ChipPresenter> view = chip->Presenter();
        if (!view) {
            faults.push_back(fmt::format("the chip in {} has no view", Where(held->second[0])));
            continue;
        }
        if (view->Chip() != chip) {
            faults.push_back(fmt::format("the view of the chip in {} shows another chip", Where(held->second[0])));
        }
        const Vector3 chipAt = chip->GetGameObject()->GetTransform()->Position();
        const Vector3 viewAt = view->GetGameObject()->GetTransform()->Position();
        // Only x and y count, as depth may differ. A view 0.0005 away passes; one 0.002 away is a
        // fault.
        if (glm::distance(Vector2(chipAt), Vector2(viewAt)) > Tolerance) {
            faults.push_back(fmt::format("the view of the chip in {} is at {:.3f},{:.3f}, its chip at {:.3f},{:.3f}",
                                         Where(held->second[0]), viewAt.x, viewAt.y, chipAt.x, chipAt.y));
        }
    }
    return faults;
}

}
