/*
 * Gathers the state of many parts into one answer for the whole field. A part that turns busy acts
 * at once through OnDestabilized, while one that comes to rest, joins or leaves only marks the
 * answer as dirty, and LateUpdate then asks all the parts. Both ways end in SetFieldStable, which
 * acts on changes alone: it switches the controls mode, runs or cancels the ordered handlers and
 * raises FieldDestabilized. Init must come before the first return to rest, since that needs the
 * controls context.
 */
#include "Match3/FieldStabilization/FieldStabilizationSystem.h"

#include "Core/Debug/DebugStatesSystem.h"
#include "Core/Extensions/StringBuilderExtensions.h"
#include "Core/GameControls/GameControlsContext.h"
#include "Core/GameControls/GameControlsSystem.h"
#include "Core/Invocation/ActionDisposable.h"
#include "Engine/Routines/Waits.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline FieldStabilization {

KESTRANE_TYPE(FieldStabilizationSystem);

void FieldStabilizationSystem::Describe(Type<FieldStabilizationSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_gameMode", &FieldStabilizationSystem::_gameMode)
        .Property("IsFieldStable", &FieldStabilizationSystem::IsFieldStable);
}

void FieldStabilizationSystem::InjectDependencies(DependencyContainer& container) {
    _debugStatesSystem = container.ResolveOptional<DebugStatesSystem>();
    _gameControlsSystem = container.Resolve<GameControlsSystem>();
}

void FieldStabilizationSystem::Init() {
    _controlsContext = _gameControlsSystem->ActiveContext();
}

void FieldStabilizationSystem::Dispose() {
    for (const Ref<IFieldDestabilizer>& destabilizer : _destabilizers.ToVector()) {
        Unsubscribe(destabilizer);
    }
    _destabilizers.Clear();
    _isDirty = true;
    // Set directly, so neither the handlers nor the controls mode are touched.
    _isFieldStable = true;
}

void FieldStabilizationSystem::OnEnable() {
    if (_debugStatesSystem) {
        _debugStatesSystem->RegisterWriter("FieldStabilizationSystem",
                                           {this, &FieldStabilizationSystem::WriteDebugState});
    }
}

void FieldStabilizationSystem::OnDisable() {
    if (_debugStatesSystem) {
        _debugStatesSystem->UnregisterWriter({this, &FieldStabilizationSystem::WriteDebugState});
    }
}

void FieldStabilizationSystem::AddDestabilizer(Ref<IFieldDestabilizer> destabilizer) {
    // A part added twice is subscribed once; otherwise each of its events would arrive twice.
    if (!_destabilizers.Add(destabilizer)) {
        return;
    }
    destabilizer->Stabilized += {this, &FieldStabilizationSystem::OnStabilized};
    destabilizer->Destabilized += {this, &FieldStabilizationSystem::OnDestabilized};
    // The part may be busy already, having raised its event before anyone listened. The next
    // LateUpdate finds that out.
    _isDirty = true;
}

void FieldStabilizationSystem::RemoveDestabilizer(Ref<IFieldDestabilizer> destabilizer) {
    Unsubscribe(destabilizer);
    _destabilizers.Remove(destabilizer);
    // The part removed may have been the last busy one, and it will raise no Stabilized here any
    // more.
    _isDirty = true;
}

void FieldStabilizationSystem::Unsubscribe(Ref<IFieldDestabilizer> destabilizer) {
    // A part that is already gone has taken its events with it.
    if (IFieldDestabilizer* const present = destabilizer.Get()) {
        present->Stabilized -= {this, &FieldStabilizationSystem::OnStabilized};
        present->Destabilized -= {this, &FieldStabilizationSystem::OnDestabilized};
    }
}

void FieldStabilizationSystem::AddStabilizationHandler(const Action<>& handler,
                                                       const std::shared_ptr<FieldStabilizationOrder>& order) {
    _fieldStabilized.Add(handler, Required(order).Order());
}

Routine FieldStabilizationSystem::WaitForStability(std::shared_ptr<FieldStabilizationOrder> order) {
    // A field at rest does not suspend the routine at all, and the order is then not looked at.
    if (_isFieldStable) {
        co_return;
    }
    // Shared, since the handler may outlive a routine that is stopped while it waits.
    const auto isStabilized = std::make_shared<bool>(false);
    _fieldStabilized.Add(Action<>([isStabilized] { *isStabilized = true; }), Required(order).Order(), true);
    // The routine's own frame keeps the shared flag alive while this pointer is polled. Once set,
    // the flag stays set, so the wait ends even if a later handler has made the field busy again.
    const bool* const flag = isStabilized.get();
    co_await WaitUntil([flag] { return *flag; });
}

void FieldStabilizationSystem::LateUpdate() {
    // Cleared before the check, so that a mark set by a handler during SetFieldStable survives
    // until the next frame.
    if (!std::exchange(_isDirty, false)) {
        return;
    }
    const bool isAnyBusy = std::ranges::any_of(_destabilizers, [](const Ref<IFieldDestabilizer>& destabilizer) {
        const IFieldDestabilizer* const present = destabilizer.Get();
        // A part that was destroyed without being removed does not hold the field busy.
        return present && !present->IsStable();
    });
    SetFieldStable(!isAnyBusy);
}

void FieldStabilizationSystem::OnDestabilized() {
    SetFieldStable(false);
    // A part that came to rest earlier in this frame is forgotten: only a later one brings the check back.
    _isDirty = false;
}

void FieldStabilizationSystem::SetFieldStable(bool isStable) {
    if (_isFieldStable == isStable) {
        return;
    }
    // Stored before anything is called, because a handler may destabilize the field and so enter
    // this method again; that inner call must see the field as stable to take effect.
    _isFieldStable = isStable;
    if (isStable) {
        // Enabled before the handlers run. If one of them makes the field busy, the inner call
        // finds this handle and releases it; in the other order the mode would be left on over a
        // busy field.
        _modeDisableHandle = Required(_controlsContext).EnableMode(_gameMode);
        _fieldStabilized.Invoke();
    } else {
        ReleaseMode();
        // Stops the handlers that have not yet run when this call comes from within one of them.
        _fieldStabilized.Cancel();
        FieldDestabilized.Raise();
    }
}

void FieldStabilizationSystem::ReleaseMode() {
    // The member is emptied before the handle is disposed of, so a second call, such as the one
    // from OnDestroy, finds nothing to release.
    if (const auto handle = std::exchange(_modeDisableHandle, nullptr)) {
        handle->Dispose();
    }
}

void FieldStabilizationSystem::WriteDebugState(std::string& text) const {
    StringBuilderExtensions::AppendParameter(text, "Stable", _isFieldStable);
    if (_isFieldStable) {
        return;
    }
    text += "\nDestabilizers:\n";
    for (const Ref<IFieldDestabilizer>& destabilizer : _destabilizers) {
        IFieldDestabilizer* const present = destabilizer.Get();
        if (!present) {
            Log::Warning(
                "FieldStabilizationSystem has null destabilizer. It might get destroyed before unsubscribing..", this);
            continue;
        }
        // Only the parts that hold the field busy are listed.
        if (present->IsStable()) {
            continue;
        }
        const Ref<Component> component = destabilizer.As<Component>();
        const Object* const object = AsObject(present);
        text += fmt::format("{} ({}): {}\n", component ? component->GetGameObject()->Name() : "---",
                            object ? object->GetType().Name() : "", present->GetDebugStateDescription());
    }
}

}
