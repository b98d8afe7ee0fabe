#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/GameControls/GameControl.h"
#include "Engine/Collections/OrderedMap.h"

namespace Kestrane::Core::Runtime::inline GameControls {

/// The votes that a feature casts on controls for as long as it has the mode enabled.
class GameControlsMode : public BaseScriptableObject {
public:
    using GameControlsMap = KeyValueList<GameControlPtr, GameControl::State>;

    static void Describe(Type<GameControlsMode>& type);

    virtual GameControlsMap Votes() const { return _controls; }

protected:
    GameControlsMap _controls;
};

using GameControlsModePtr = std::shared_ptr<GameControlsMode>;

/// Another mode, with its votes on some controls and their descendants replaced.
class GameControlsModeOverride final : public GameControlsMode {
public:
    static void Describe(Type<GameControlsModeOverride>& type);

    static std::shared_ptr<GameControlsModeOverride> Create(
        GameControlsModePtr mode, const OrderedMap<GameControlPtr, GameControl::State>& overrides);

    GameControlsMap Votes() const override;

private:
    GameControlsModePtr _overridingMode;
};

}
