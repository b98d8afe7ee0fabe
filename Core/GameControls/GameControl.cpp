/*
 * Describes the tree of child controls and searches it depth first.
 */
#include "Core/GameControls/GameControl.h"

namespace Kestrane::Core::Runtime::inline GameControls {

KESTRANE_TYPE(GameControl);

void GameControl::Describe(Type<GameControl>& type) {
    type.Is<BaseScriptableObject>().Field("_children", &GameControl::_children);
}

// The children must not form a cycle, or the recursion might never end.
bool GameControl::Contains(const GameControl& control) const {
    return std::ranges::any_of(
        _children, [&](const GameControlPtr& child) { return Required(child) == control || child->Contains(control); });
}

}
