/*
 * Keeps a stack of contexts and a flat set of the controls that are unlocked now. The system
 * listens to the top context alone, and its changes reach the handlers through SetControlState.
 * When a push or a removal changes the top, SwitchContext moves the subscription and brings the
 * set into line with the new context. Init must run before the methods that need an active
 * context.
 */
#include "Core/GameControls/GameControlsSystem.h"

#include "Core/Debug/DebugStatesSystem.h"
#include "Core/Extensions/StringBuilderExtensions.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline GameControls {

KESTRANE_TYPE(GameControlsSystem, BaseBehaviour, IInjectable, IInitable, IDisposable);

void GameControlsSystem::InjectDependencies(DependencyContainer& container) {
    _debugStatesSystem = container.ResolveOptional<DebugStatesSystem>();
}

void GameControlsSystem::Init() {
    // The bottom context has to exist before the first push, because PushContext asks for the
    // active one.
    _contexts = {std::make_shared<GameControlsContext>("Default")};
    ActiveContext()->GameControlStateChanged += {this, &GameControlsSystem::SetControlState};
}

void GameControlsSystem::Dispose() {
    // ActiveContext throws on an empty stack, so this check lets Dispose run without Init or a
    // second time.
    if (!_contexts.empty()) {
        ActiveContext()->GameControlStateChanged -= {this, &GameControlsSystem::SetControlState};
    }
    _contexts.clear();
    _controlsToInvalidate.clear();
    _unlockedControls.Clear();
    _controlsStateChangedHandlers.Clear();
}

void GameControlsSystem::OnEnable() {
    // The debug system is optional, and without it nothing is registered.
    if (_debugStatesSystem) {
        _debugStatesSystem->RegisterWriter("GameControlsSystem", {this, &GameControlsSystem::DrawDebugState});
    }
}

void GameControlsSystem::OnDisable() {
    if (_debugStatesSystem) {
        _debugStatesSystem->UnregisterWriter({this, &GameControlsSystem::DrawDebugState});
    }
}

std::shared_ptr<GameControlsContext> GameControlsSystem::ActiveContext() const {
    if (_contexts.empty()) {
        throw ArgumentOutOfRangeError("index", "There is no game controls context.");
    }
    return _contexts.back();
}

std::shared_ptr<ActionDisposable> GameControlsSystem::PushContext(std::shared_ptr<GameControlsContext> context) {
    const std::shared_ptr<GameControlsContext> previous = ActiveContext();
    GameControlsContext& pushed = Required(context);
    _contexts.push_back(context);
    SwitchContext(*previous, pushed);
    // The handle refers to the context itself and not to its position, so handles may be disposed
    // in any order.
    return ActionDisposable::Create(
        {this, [this, context = std::move(context)](ActionDisposable&) { RemoveContext(context); }});
}

std::shared_ptr<ActionDisposable> GameControlsSystem::EnableMode(const GameControlsModePtr& mode) {
    return ActiveContext()->EnableMode(mode);
}

void GameControlsSystem::SwitchMode(std::shared_ptr<ActionDisposable>& handle, const GameControlsModePtr& mode) {
    ActiveContext()->SwitchMode(handle, mode);
}

bool GameControlsSystem::IsModeEnabled(const GameControlsModePtr& mode) const {
    return ActiveContext()->IsModeEnabled(mode);
}

GameControl::State GameControlsSystem::GetControlState(const GameControlPtr& control) const {
    // The set holds unlocked controls alone, so a control that nobody has voted on reads as
    // Locked.
    return _unlockedControls.Contains(control) ? GameControl::State::Unlocked : GameControl::State::Locked;
}

void GameControlsSystem::AddGameControlStateChangeHandler(const GameControlPtr& control,
                                                          const Action<GameControl::State>& handler) {
    _controlsStateChangedHandlers.Add(control, handler);
}

void GameControlsSystem::RemoveGameControlStateChangeHandler(const GameControlPtr& control,
                                                             const Action<GameControl::State>& handler) {
    _controlsStateChangedHandlers.Remove(control, handler);
}

void GameControlsSystem::RemoveContext(const Ref<GameControlsContext>& context) {
    const auto found = std::ranges::find(_contexts, context.Lock());
    // Covers a handle disposed after the system's own Dispose, when the stack is empty and
    // ActiveContext would throw.
    if (found == _contexts.end()) {
        return;
    }
    // Keeps the old top alive past the erase, since SwitchContext still has to unsubscribe from
    // it.
    const std::shared_ptr<GameControlsContext> previous = ActiveContext();
    _contexts.erase(found);
    // Removing a lower context changes nothing for the player. With Default, A and B stacked,
    // dropping A leaves B active, while dropping B switches to A.
    if (const std::shared_ptr<GameControlsContext> active = ActiveContext(); active != previous) {
        SwitchContext(*previous, *active);
    }
}

void GameControlsSystem::SwitchContext(GameControlsContext& from, GameControlsContext& to) {
    from.GameControlStateChanged -= {this, &GameControlsSystem::SetControlState};
    to.GameControlStateChanged += {this, &GameControlsSystem::SetControlState};

    // Those that lock go before those that unlock.
    _controlsToInvalidate.clear();
    // Controls are queued first and changed later, because SetControlState alters the set being
    // walked here. If A and B are unlocked and the new context unlocks B and C, the queue is A, B,
    // C: A locks, B stays as it is without an event, and C unlocks.
    for (const GameControlPtr& control : _unlockedControls) {
        if (to.GetControlState(control) == GameControl::State::Locked) {
            _controlsToInvalidate.push_back(control);
        }
    }
    for (const auto& [control, info] : to.ControlStates()) {
        if (info.Current() == GameControl::State::Unlocked) {
            _controlsToInvalidate.push_back(control);
        }
    }
    while (!_controlsToInvalidate.empty()) {
        const GameControlPtr control = _controlsToInvalidate.front();
        _controlsToInvalidate.pop_front();
        // The state is read now and not when the control was queued, because a handler called
        // earlier in this loop may have changed it.
        SetControlState(control, to.GetControlState(control));
    }
}

void GameControlsSystem::SetControlState(const GameControlPtr& control, GameControl::State state) {
    // Add and Remove tell whether the set changed, so a repeated state raises no event. The set is
    // updated before the handlers run, so a handler that asks for the state gets the new one.
    if (state == GameControl::State::Unlocked ? _unlockedControls.Add(control) : _unlockedControls.Remove(control)) {
        _controlsStateChangedHandlers.Invoke(control, state);
    }
}

void GameControlsSystem::DrawDebugState(std::string& text) const {
    const std::shared_ptr<GameControlsContext> context = ActiveContext();
    StringBuilderExtensions::AppendParameter(text, "Active context", context->Name());
    context->DrawDebugState(text);

    text += "\nControls state (not presented are locked by default in current context):\n";
    const auto locked = GetEnabledModesControls(GameControl::State::Locked);
    const auto unlocked = GetEnabledModesControls(GameControl::State::Unlocked);
    for (const auto& [control, info] : context->ControlStates()) {
        // Both maps test the same current state, so a control is in at most one of them. A control
        // in neither is left out of the text.
        if (const auto* modes = locked.Contains(control) ? locked.Find(control) : unlocked.Find(control)) {
            std::string names;
            for (const GameControlsModePtr& mode : *modes) {
                names += (names.empty() ? "" : " | ") + mode->Name();
            }
            StringBuilderExtensions::AppendParameter(text, control->Name(),
                                                     fmt::format("{}\t\t[{}]", EnumName(info.Current()), names));
        }
    }

    text += "\nContexts stack:\n";
    for (const std::shared_ptr<GameControlsContext>& layer : _contexts) {
        text += layer->Name() + "\n";
    }
}

OrderedMap<GameControlPtr, OrderedSet<GameControlsModePtr>> GameControlsSystem::GetEnabledModesControls(
    GameControl::State state) const {
    OrderedMap<GameControlPtr, OrderedSet<GameControlsModePtr>> modesByControl;
    for (const GameControlsModePtr& mode : ActiveContext()->EnabledModes()) {
        std::vector<GameControlPtr> queue = mode->Votes().Keys();
        // A breadth-first walk from the voted controls down through their children. It goes by
        // index because the queue grows on the way, which would invalidate iterators.
        for (std::size_t next = 0; next < queue.size(); ++next) {
            // A control in the other state ends its branch. If a voted parent and its first child
            // are unlocked but its second child is locked, asking for Unlocked gives the parent
            // and the first child. The state that the mode voted for is not looked at.
            if (const GameControlPtr control = queue[next]; IsControlInState(control, state)) {
                modesByControl[control].Add(mode);
                std::ranges::copy(control->Children(), std::back_inserter(queue));
            }
        }
    }
    return modesByControl;
}

}
