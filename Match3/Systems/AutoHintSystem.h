#pragma once

#include "Core/Core.h"
#include "Core/GameControls/GameControl.h"

namespace Kestrane::Match3::Runtime::inline PlayerActions {
class BaseChipPlayerAction;
class PlayerActionCollector;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {
class FieldStabilizationOrder;
class FieldStabilizationSystem;
}
namespace Kestrane::Match3::Runtime::inline Matching {
class Match;
}

namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsSystem;
}

namespace Kestrane::Match3::Runtime::inline Systems {

/// Chooses the best move once the board has rested for a while, and holds it for whoever wants to show it.
class AutoHintSystem final : public BaseBehaviour, public virtual IInjectable, public virtual IDisposable {
public:
    /// The chosen move.
    class HintPlayerAction {
    public:
        explicit HintPlayerAction(const std::shared_ptr<BaseChipPlayerAction>& action);

        /// Null unless the move is a chain.
        const std::shared_ptr<Match>& GetMatch() const { return _match; }
        void Initialize(std::shared_ptr<Match> match) { _match = std::move(match); }

        // Where a presenter would hook in; this game shows no hints.
        void ShowHintTrigger() {}
        void CompleteHintTrigger() {}

    private:
        std::shared_ptr<Match> _match;
    };

    static void Describe(Type<AutoHintSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Dispose() override { StopAnimation(); }

    const std::optional<HintPlayerAction>& CurrentHint() const { return _hintPlayerAction; }
    /// Holds this move as the hint until the board moves.
    void OverrideAndPlayMove(const std::shared_ptr<BaseChipPlayerAction>& action);
    void ResetMoveOverride() { StopAnimation(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActivityControlChanged(GameControl::State state);
    void TryStartAnimation();
    Routine StartHintAnimation();
    void StopAnimation();

    std::shared_ptr<GameControl> _activityControl;
    float _startDelay = 0;
    std::shared_ptr<FieldStabilizationOrder> _stabilizationOrder;

    Ref<FieldStabilizationSystem> _fieldStabilizationSystem;
    Ref<GameControlsSystem> _controlsSystem;
    std::shared_ptr<PlayerActionCollector> _playerActionCollection;

    RoutineHandle _search;
    std::optional<HintPlayerAction> _hintPlayerAction;
};

}
