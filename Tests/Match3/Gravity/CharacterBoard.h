#pragma once

#include "Core/GameControls/GameControlsSystem.h"
#include "Core/General/CustomRandom.h"
#include "Core/Invocation/IDeferredInvocationHandle.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Match3/Cell/CellComponent.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"
#include "Match3/Gravity/GravitySystem.h"
#include "Match3/Grid/GridSystem.h"
#include "Match3/Impacting/ImpactSystem.h"
#include "Match3/Levels/LevelResourcesPreloader.h"
#include "Match3/Matching/MatchSystem.h"
#include "Match3/StartSequence/LevelStartNotifier.h"
#include "Match3/Teleportation/Teleport.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

using namespace Match3::Runtime;

/// A board drawn as text, top row first, one token of two characters for each cell:
///
///     "v. va v#"     gravity (v ^ < >, or 1 to 8 as `Direction` numbers), then what the cell holds: '.' nothing,
///     "-- vK v."     a small letter a chip of that name, a capital one a key to be carried to an exit, '#' a chip
///                    that cannot fall; "--" is a hole.
///
/// Nothing but the board is real: a chip's view is simulated by holding each of its moves until `Arrive`.
class CharacterBoardTest : public ContextTest {
protected:
    /// Lays out the cells and chips; gravity waits for `StartGravity`.
    void BuildRows(const std::vector<std::string_view>& rows, bool enableSideFalling = true) {
        BindServices();
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>((rows.begin()->size() + 1) / 3);
        grid = Bind(Spawn(fmt::format(R"({{"components": [{{"type": "GridSystem", "_width": {},
            "_height": {}, "_cellWidth": 1, "_cellHeight": 1}}]}})",
                                      width, height))
                        ->GetComponent<GridSystem>());
        gravity = Bind(Instantiate<GravitySystem>(fmt::format(
            R"({{"components": [{{"type": "GravitySystem", "_enableSideFalling": {}}}]}})", enableSideFalling)));
        // As in the game, it waits to be switched on.
        gravity->SetEnabled(false);

        std::vector<std::pair<Ref<CellComponent>, char>> contents;
        int y = height;
        for (const std::string_view row : rows) {
            --y;
            for (int x = 0; x < width; ++x) {
                const std::string_view token = row.substr(static_cast<std::size_t>(x) * 3, 2);
                if (token == "--") {
                    continue;
                }
                contents.emplace_back(MakeCell({x, y}, GravityOf(token[0])), token[1]);
            }
        }
        for (const auto& [cell, content] : contents) {
            cell->OnLevelBuilt();
        }
        for (const auto& [cell, content] : contents) {
            if (content != '.') {
                AddChip(cell, content);
            }
        }
        // The views start where their chips are.
        Arrive();
    }

    /// What cells and chips resolve. The systems that they only name stand inactive, doing nothing.
    void BindServices() {
        Bind(Spawn(R"({"active": false, "components": [{"type": "ImpactSystem"}]})")->GetComponent<ImpactSystem>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "MatchSystem"}]})")->GetComponent<MatchSystem>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelStartNotifier"}]})")
                 ->GetComponent<LevelStartNotifier>());
        Bind(Spawn(R"({"active": false, "components": [{"type": "LevelResourcesPreloader"}]})")
                 ->GetComponent<LevelResourcesPreloader>());
        Bind<ICustomRandom>(std::static_pointer_cast<ICustomRandom>(random), "Random");
        BindNewComponent<GameControlsSystem>();
        stabilization = Bind(Instantiate<FieldStabilizationSystem>(
            R"({"components": [{"type": "FieldStabilizationSystem", "_gameMode": "Controls/Modes#BoardAtRest"}]})"));
    }

    static Direction GravityOf(char arrow) {
        switch (arrow) {
            case 'v': return Direction::Down;
            case '^': return Direction::Up;
            case '<': return Direction::Left;
            case '>': return Direction::Right;
            default: return static_cast<Direction>(arrow - '0');
        }
    }

    Ref<CellComponent> MakeCell(Vector2Int position, Direction gravity) {
        const Ref<CellComponent> cell = Instantiate<CellComponent>(R"({"components": [
            {"type": "CellComponent", "_container": ".", "_impactBeginCellProcessType": "Board/Impacts#ImpactBegun"},
            {"type": "ChipContainerComponent"}]})");
        DeserializationState state(Layout(fmt::format(R"({{"gridPosition": {{"x": {}, "y": {}}}, "gravityDir": {}}})",
                                                      position.x, position.y, static_cast<int>(gravity))));
        cell->Sync(state);
        cell->OnBuildingLevelSynchronized();
        return cell;
    }

    /// A chip named by a letter, or one that cannot fall for '#'.
    Ref<ChipComponent> AddChip(Ref<CellComponent> cell, char name) {
        const bool isKey = std::isupper(static_cast<unsigned char>(name)) != 0;
        const Ref<ChipComponent> chip = Instantiate<ChipComponent>(fmt::format(R"({{"name": "{}", "components": [
            {{"type": "ChipComponent", "_settings": "Board/ChipSettings#{}",
             "_impactingCellProcessType": "Board/Impacts#Impacting"}},
            {{"type": "ChipTagsComponent", "_tags": [{}]}},
            {{"type": "ChipStatusController", "_canFallBlockReason": "Board/Impacts#BlockedFromFalling"}}]}})",
                                                                               name, isKey ? "Carried" : "Poppable",
                                                                               isKey ? R"("Board/Tags#Key")" : ""));
        if (name == '#') {
            chip->StatusController()->HandleBlock(true, Assets::Load<BlockReason>("Board/Impacts#BlockedFromFalling"));
        }
        HoldMovesOf(chip);
        if (!cell->InsertChip(chip, GenerationSource::PredefinedFieldInitialization)) {
            ADD_FAILURE() << "No room for chip " << name;
        }
        return chip;
    }

    /// As a view would: every move of the chip lasts until `Arrive`.
    void HoldMovesOf(Ref<ChipComponent> chip) {
        chip->Moving += {this, [this](ChipMovementType /*type*/, const InvocationHandle& handle, bool /*isSwapped*/) {
                             heldMoves.push_back(handle->Lock());
                         }};
    }

    Ref<CellComponent> CellAt(int x, int y) const { return grid->GetCell({x, y}); }
    Ref<ChipComponent> ChipAt(int x, int y) const { return CellAt(x, y)->Chip(); }

    /// Joins two cells as a level layout would, with an exit object in the target cell unless told otherwise.
    Ref<Teleport> AddTeleport(Vector2Int source, Vector2Int target, bool hasSeparateOut = false) {
        const Ref<Teleport> teleport = Instantiate<Teleport>(
            fmt::format(R"({{"components": [{{"type": "Teleport", "_hasSeparateOut": {}}}]}})", hasSeparateOut));
        DeserializationState state(Layout(
            fmt::format(R"({{"targetCellGridPos": {{"x": {}, "y": {}}}, "sourceCellGridPos": {{"x": {}, "y": {}}}}})",
                        target.x, target.y, source.x, source.y)));
        teleport->Sync(state);
        teleport->OnBuildingLevelSynchronized();
        teleport->OnLevelBuilt();
        return teleport;
    }

    static std::shared_ptr<DictionaryNode> Layout(const std::string& json) {
        return std::static_pointer_cast<DictionaryNode>(JsonNodeSerializer().Deserialize(json));
    }

    /// After a frame, in which the teleports have registered.
    void StartGravity() {
        RunFrames();
        gravity->SetEnabled(true);
    }

    /// Every view that is on its way arrives.
    void Arrive() {
        for (const InvocationHandle& handle : std::exchange(heldMoves, {})) {
            handle->Unlock();
        }
    }

    /// Runs frames, with every view arriving after each, until nothing falls; false if that takes too long.
    [[nodiscard]] bool Settle(int frames = 100) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            if (heldMoves.empty() && gravity->IsStable() && !gravity->HasFallingChips()) {
                return true;
            }
            Arrive();
        }
        return false;
    }

    /// The board in the form it was drawn in, without the gravity: one character for each cell.
    std::string Contents() const {
        std::string text;
        for (int y = grid->Height() - 1; y >= 0; --y) {
            for (int x = 0; x < grid->Width(); ++x) {
                const Ref<CellComponent> cell = CellAt(x, y);
                const Ref<ChipComponent> chip = cell ? cell->Chip() : nullptr;
                text += !cell ? '-' : chip ? chip->Name().front() : '.';
            }
            text += y > 0 ? " / " : "";
        }
        return text;
    }

    std::shared_ptr<CustomRandom> random = std::make_shared<CustomRandom>(7);
    Ref<GridSystem> grid;
    Ref<FieldStabilizationSystem> stabilization;
    Ref<GravitySystem> gravity;
    std::vector<InvocationHandle> heldMoves;
};

}
