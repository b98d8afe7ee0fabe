/*
 * Registers the two mode types and works out the votes of an override. Its own entries go in
 * first, then those of the other mode that they do not cover. The result is built anew on every
 * call, so it follows later changes in the other mode.
 */
#include "Core/GameControls/GameControlsMode.h"

namespace Kestrane::Core::Runtime::inline GameControls {

KESTRANE_TYPE(GameControlsMode);

void GameControlsMode::Describe(Type<GameControlsMode>& type) {
    type.Is<BaseScriptableObject>().Field("_controls", &GameControlsMode::_controls);
}

KESTRANE_TYPE(GameControlsModeOverride);

void GameControlsModeOverride::Describe(Type<GameControlsModeOverride>& type) {
    type.Is<GameControlsMode>().Field("_overridingMode", &GameControlsModeOverride::_overridingMode);
}

std::shared_ptr<GameControlsModeOverride> GameControlsModeOverride::Create(
    GameControlsModePtr mode, const OrderedMap<GameControlPtr, GameControl::State>& overrides) {
    auto result = std::make_shared<GameControlsModeOverride>();
    result->_overridingMode = std::move(mode);
    result->_controls.AddRange(overrides);
    return result;
}

GameControlsMode::GameControlsMap GameControlsModeOverride::Votes() const {
    GameControlsMap votes;
    for (const auto& [control, state] : _controls) {
        // For a control listed twice, the first entry wins.
        if (!votes.ContainsKey(control)) {
            votes.Add(control, state);
        }
    }
    for (const GameControlsMap::Pair& vote : Required(_overridingMode).Votes()) {
        // An entry also covers the descendants of its control: with a parent overridden to Locked,
        // the other mode's Unlocked vote for a child is dropped.
        const bool isCovered = std::any_of(_controls.begin(), _controls.end(), [&](const GameControlsMap::Pair& own) {
            return own.first->Contains(*vote.first);
        });
        if (!isCovered && !votes.ContainsKey(vote.first)) {
            votes.Add(vote);
        }
    }
    return votes;
}

}
