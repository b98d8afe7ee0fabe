#pragma once

#include "Core/Core.h"
#include "Core/General/OrderedEvent.h"
#include "Engine/Collections/OrderedSet.h"
#include "Match3/FieldStabilization/FieldStabilizationOrder.h"
#include "Match3/FieldStabilization/IFieldDestabilizer.h"

namespace Kestrane::Core::Runtime::inline Debug {
class DebugStatesSystem;
}
namespace Kestrane::Core::Runtime::inline GameControls {
class GameControlsContext;
class GameControlsMode;
class GameControlsSystem;
}
namespace Kestrane::Core::Runtime::inline Invocation {
class ActionDisposable;
}

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

/// Tells whether the board is at rest. It turns busy the moment any part does, and comes to rest only late in a frame
/// in which some part has.
class FieldStabilizationSystem final : public BaseBehaviour,
                                       public virtual IInjectable,
                                       public virtual IInitable,
                                       public virtual IDisposable {
public:
    static void Describe(Type<FieldStabilizationSystem>& type);

    Event<> FieldDestabilized;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

    bool IsFieldStable() const { return _isFieldStable; }

    const OrderedSet<Ref<IFieldDestabilizer>>& Destabilizers() const { return _destabilizers; }
    void AddDestabilizer(Ref<IFieldDestabilizer> destabilizer);
    void RemoveDestabilizer(Ref<IFieldDestabilizer> destabilizer);

    /// A handler that makes the board busy again keeps the later ones from running this time.
    void AddStabilizationHandler(const Action<>& handler, const std::shared_ptr<FieldStabilizationOrder>& order);
    void RemoveStabilizationHandler(const Action<>& handler) { _fieldStabilized.Remove(handler); }
    Routine WaitForStability(std::shared_ptr<FieldStabilizationOrder> order);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override { ReleaseMode(); }

    void OnStabilized() { _isDirty = true; }
    void OnDestabilized();
    void Unsubscribe(Ref<IFieldDestabilizer> destabilizer);
    void SetFieldStable(bool isStable);
    void ReleaseMode();
    void WriteDebugState(std::string& text) const;

    /// Enabled while the field is at rest, from the first time that it comes to rest.
    std::shared_ptr<GameControlsMode> _gameMode;

    Ref<DebugStatesSystem> _debugStatesSystem;
    Ref<GameControlsSystem> _gameControlsSystem;

    OrderedSet<Ref<IFieldDestabilizer>> _destabilizers;
    bool _isDirty = false;
    bool _isFieldStable = true;
    std::shared_ptr<GameControlsContext> _controlsContext;
    std::shared_ptr<ActionDisposable> _modeDisableHandle;
    OrderedEvent<> _fieldStabilized;
};

}
