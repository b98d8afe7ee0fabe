#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// Something that the player may or may not do right now. A vote on it is also a vote on all its descendants.
class GameControl final : public BaseScriptableObject {
public:
    enum class State { Locked, Unlocked };

    static void Describe(Type<GameControl>& type);

    const std::vector<std::shared_ptr<GameControl>>& Children() const { return _children; }
    /// At any depth. A control does not contain itself.
    bool Contains(const GameControl& control) const;

private:
    std::vector<std::shared_ptr<GameControl>> _children;
};

using GameControlPtr = std::shared_ptr<GameControl>;

}
