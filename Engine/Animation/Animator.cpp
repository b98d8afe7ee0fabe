/*
 * Runs an animator graph: each layer plays one state's clip, sends its events and moves on when a
 * transition is due. Prepare rebuilds parameter values and layers whenever they are stale, and
 * calls that change something go through it first. Step then takes the layers in order, and each
 * one enters or advances its state, shows the pose, sends events and looks for a transition. When
 * no layer is busy the animator notes the time and sleeps; CatchUp later adds the slept time to
 * the layers. Callbacks may disable or invalidate the animator in the middle of a step, which is
 * why `_isStale` is tested again after them.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Engine.h"

#include <fmt/format.h>

namespace Kestrane::Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

KESTRANE_TYPE(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Is<Animated>()
        .Field("_graph", &Animator::_graph)
        .Field("_keepStateOnDisable", &Animator::_keepStateOnDisable)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

int Animator::StringToHash(std::string_view name) {
    // std::hash promises equal results only within one run of the program, so these numbers must
    // not be saved or written into content.
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    // A running step holds references to states and transitions inside the graph, which a
    // replacement could destroy.
    if (_isStepping) {
        throw InvalidOperationError("An animator's graph cannot be changed from its own callbacks.");
    }
    _graph = std::move(graph);
    _isStale = true;
    Prepare();
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _graph ? std::span(_graph->Parameters()) : std::span<const AnimatorParameter>();
}

void Animator::SetFloat(const std::string& name, float value) {
    SetValue(name, value);
}

void Animator::SetInteger(const std::string& name, int value) {
    SetValue(name, value);
}

void Animator::SetBool(const std::string& name, bool value) {
    SetValue(name, value ? 1 : 0);
}

void Animator::SetTrigger(const std::string& name) {
    // Stays at 1 until a transition that asks for it is taken, or until ResetTrigger.
    SetValue(name, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    SetValue(name, 0);
}

float Animator::GetFloat(const std::string& name) const {
    return static_cast<float>(GetValue(name));
}

int Animator::GetInteger(const std::string& name) const {
    // The cast drops any fraction, so a parameter set to 2.9 reads as 2.
    return static_cast<int>(GetValue(name));
}

bool Animator::GetBool(const std::string& name) const {
    return GetValue(name) != 0;
}

int Animator::LayerCount() const {
    return _graph ? static_cast<int>(_graph->Layers().size()) : 0;
}

AnimatorStateInfo Animator::CurrentState(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount()) {
        return {};
    }
    AnimatorStateInfo info = StateOf(layerIndex).info;
    if (IsInitialized()) {
        // A sleeping layer's time stands still, so the slept seconds are added here without waking
        // it. The result counts laps rather than wrapping: 5 seconds into a state of length 2 give
        // 2.5.
        const double time = _layers[layerIndex].time + SecondsAsleep() * info.speed;
        info.normalizedTime = info.length > 0 ? static_cast<float>(time / info.length) : 1;
    }
    return info;
}

std::string Animator::CurrentStateName(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < LayerCount() ? StateOf(layerIndex).name : "";
}

std::optional<AnimatorTransitionInfo> Animator::CurrentTransition(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= std::ssize(_layers) || !_layers[layerIndex].transition) {
        return std::nullopt;
    }
    const AnimatorGraph::Transition& transition = *_layers[layerIndex].transition;
    // Enter sets the state and the transition together, so the clip named here is that of the
    // state being faded in.
    return AnimatorTransitionInfo{StateOf(layerIndex).clip->Name(), transition.fade, transition.isFadeNormalized};
}

void Animator::Play(const std::string& stateName) {
    Play(StringToHash(stateName), -1, 0);
}

void Animator::Play(int stateHash, int layerIndex, float normalizedTime) {
    // Has to come first, as a rebuild would throw away the layers and the jump stored in them.
    Prepare();
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        const std::vector<AnimatorGraph::State>& states = _graph->Layers()[layer].states;
        for (std::size_t state = 0; state < states.size() && (layerIndex < 0 || layerIndex == layer); ++state) {
            if (states[state].info.shortNameHash == stateHash || states[state].info.fullPathHash == stateHash) {
                // Only noted here and carried out by the layer's next step, so a second call
                // before then replaces the first. The first match in layer order wins.
                _layers[layer].jump = Jump{state, normalizedTime};
                return;
            }
        }
    }
    Log::Warning("The animator has no such state.", this);
}

void Animator::Advance(float seconds) {
    if (IsEnabled() && GetGameObject()->IsActiveInHierarchy()) {
        // Step clears the sleep mark, so the slept time has to be added before it.
        Prepare();
        Step(seconds);
    }
}

void Animator::OnEnable() {
    Prepare();
}

void Animator::OnDisable() {
    // Adds the sleep up to now, so that the time spent disabled does not count as played.
    CatchUp();
    // Disabling only the component keeps the state. It is dropped when the object itself is
    // inactive, unless `_keepStateOnDisable` is set.
    if (!_keepStateOnDisable && !GetGameObject()->IsActiveInHierarchy()) {
        _isStale = true;
    }
}

void Animator::Prepare() {
    CatchUp();
    Wake();
    // A callback that deactivates the object must not pull the layers from under the step that called it.
    if (!_isStepping && std::exchange(_isStale, false)) {
        _values.assign(Parameters().size(), 0);
        // The new layers are in place before the old ones restore what their poses changed.
        for (RunningLayer& layer : std::exchange(_layers, std::vector<RunningLayer>(LayerCount()))) {
            layer.pose.Restore();
        }
    }
}

void Animator::CatchUp() {
    if (_asleepSince) {
        for (std::size_t index = 0; index < _layers.size(); ++index) {
            // Sleeping for 3 seconds at speed 0.5 moves a layer on by 1.5. The mark is cleared
            // only after the loop, since SecondsAsleep reads it for every layer.
            _layers[index].time += SecondsAsleep() * StateOf(index).info.speed;
        }
        _asleepSince.reset();
    }
}

std::optional<std::size_t> Animator::FindParameter(const std::string& name) const {
    const std::span<const AnimatorParameter> parameters = Parameters();
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found == parameters.end()) {
        Log::Warning(fmt::format("The animator has no parameter '{}'.", name), this);
        return std::nullopt;
    }
    return found - parameters.begin();
}

void Animator::SetValue(const std::string& name, double value) {
    // Setting a value it already has does not wake the animator. While stale, `_values` may not
    // fit the parameters yet, so the test for staleness comes before the lookup.
    if (const std::optional<std::size_t> index = FindParameter(name); index && (_isStale || _values[*index] != value)) {
        // Must precede the write, because a rebuild sets all values to 0.
        Prepare();
        _values[*index] = value;
    }
}

double Animator::GetValue(const std::string& name) const {
    const std::optional<std::size_t> index = FindParameter(name);
    return index && *index < _values.size() ? _values[*index] : 0;
}

// Before initialization it answers with the layer's first state. The graph must exist and the
// layer be in range; callers check that.
const AnimatorGraph::State& Animator::StateOf(std::size_t layer) const {
    return _graph->Layers()[layer].states[IsInitialized() ? _layers[layer].state : 0];
}

double Animator::SecondsAsleep() const {
    return _asleepSince ? FrameTime::Time() - *_asleepSince : 0;
}

bool Animator::Step(float seconds) {
    // A callback may ask for a step while one is running; the nested call does nothing and reports
    // busy.
    if (_isStepping) {
        return true;
    }
    if (_isStale) {
        Prepare();
    }
    _asleepSince.reset();
    _isStepping = true;
    bool isBusy = false;
    // Stops as soon as a callback makes the layers stale, as their states no longer count.
    for (std::size_t index = 0; index < _layers.size() && !_isStale; ++index) {
        Log::Guard(this, [&] { isBusy |= StepLayer(index, seconds); });
    }
    _isStepping = false;
    if (!isBusy && IsActiveAndEnabled()) {
        _asleepSince = FrameTime::Time();
    }
    return isBusy || _isStale;
}

bool Animator::StepLayer(std::size_t index, float seconds) {
    RunningLayer& layer = _layers[index];
    bool hasChanged = layer.jump || !layer.hasEntered;
    if (hasChanged) {
        Enter(index, std::exchange(layer.jump, std::nullopt).value_or(Jump()), nullptr);
    } else {
        // Speed scales the clip's time but not the fade, which runs in plain seconds.
        layer.time += seconds * StateOf(index).info.speed;
        layer.fadeTime += seconds;
    }
    // The pose comes before the events, so that the called methods find the object as it looks at
    // this time.
    ShowPose(index);
    SendEvents(index);
    if (_isStale || !IsEnabled()) {
        return true;
    }
    // At most one transition is taken per step. The new state shows its pose at once, but its
    // events wait for the next step.
    if (const AnimatorGraph::Transition* transition = TakeDueTransition(index)) {
        Enter(index, {transition->target, 0}, transition);
        ShowPose(index);
        hasChanged = true;
    }
    return hasChanged || IsBusy(index);
}

void Animator::SendEvents(std::size_t index) {
    RunningLayer& layer = _layers[index];
    const AnimationClip& clip = *StateOf(index).clip;
    // The mark moves on before anything is sent, so no event is sent twice even if a handler
    // fails.
    const double from = std::exchange(layer.eventTime, layer.time);
    for (const ClipEvent* event : clip.EventsBetween(from, layer.time, clip.IsLooping())) {
        if (!_isStale) {
            Pose::Send(*GetTransform(), *event);
        }
    }
}

bool Animator::ConditionsHold(const AnimatorGraph::Transition& transition) const {
    // Without conditions this is true, which leaves such a transition to its exit time alone.
    return std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& condition) {
        const double value = _values[condition.parameter];
        switch (condition.comparison) {
            case AnimatorGraph::Comparison::Equal: return value == condition.value;
            case AnimatorGraph::Comparison::NotEqual: return value != condition.value;
            case AnimatorGraph::Comparison::Less: return value < condition.value;
            case AnimatorGraph::Comparison::LessOrEqual: return value <= condition.value;
            case AnimatorGraph::Comparison::Greater: return value > condition.value;
            case AnimatorGraph::Comparison::GreaterOrEqual: return value >= condition.value;
        }
        return false;
    });
}

const AnimatorGraph::Transition* Animator::TakeDueTransition(std::size_t index) {
    const RunningLayer& layer = _layers[index];
    const AnimatorGraph::State& state = StateOf(index);
    // The first due transition wins, so their order is their priority. Exit time counts in state
    // lengths: 0.75 of a 2 second state is due from 1.5 seconds on, and stays due, as the layer's
    // time does not wrap.
    for (const AnimatorGraph::Transition& transition : state.transitions) {
        if ((transition.canReenter || transition.target != layer.state) &&
            layer.time >= transition.exitTime * state.info.length && ConditionsHold(transition)) {
            for (const AnimatorGraph::Condition& condition : transition.conditions) {
                if (Parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
                    // Only the transition taken uses up its triggers. The values are shared, so
                    // layers stepped later already see 0.
                    _values[condition.parameter] = 0;
                }
            }
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Enter(std::size_t index, Jump jump, const AnimatorGraph::Transition* transition) {
    const auto layerIndex = static_cast<int>(index);
    const auto notify = [&](auto callback) {
        // Taken once before the loop, so that all behaviours receive the same info even if one of
        // them changes something.
        const AnimatorStateInfo info = CurrentState(layerIndex);
        for (const std::shared_ptr<StateBehaviour>& behaviour : StateOf(index).behaviours) {
            Log::Guard(this, [&] { (*behaviour.*callback)(*this, info, layerIndex); });
        }
    };

    RunningLayer& layer = _layers[index];
    // Exit is told while `layer.state` is still the old state, and not at all on the first entry.
    if (std::exchange(layer.hasEntered, true)) {
        notify(&StateBehaviour::OnStateExit);
    }
    // Leaving a state may have been the end of the object.
    if (_isStale) {
        return;
    }
    layer.state = jump.state;
    const AnimatorGraph::State& state = StateOf(index);
    layer.time = jump.normalizedTime * state.info.length;
    // Events count only if later than this mark, so -1 lets one at time 0 be sent. A start further
    // in skips those up to that point.
    layer.eventTime = layer.time > 0 ? layer.time : -1;
    layer.transition = transition;
    // A normalized fade is a share of the new state's length: 0.25 of 2 seconds is 0.5. A jump has
    // no transition and shows fully at once.
    layer.fadeSeconds = transition ? transition->fade * (transition->isFadeNormalized ? state.info.length : 1) : 0;
    layer.fadeTime = 0;
    layer.isPoseFinal = false;
    layer.pose.Begin(*GetTransform(), state.clip, state.holds ? Pose::Leftovers::Keep : Pose::Leftovers::Restore);
    notify(&StateBehaviour::OnStateEnter);
}

void Animator::ShowPose(std::size_t index) {
    RunningLayer& layer = _layers[index];
    if (layer.isPoseFinal || _isStale) {
        return;
    }
    const AnimatorGraph::State& state = StateOf(index);
    const bool isFading = layer.fadeTime < layer.fadeSeconds;
    if (!isFading) {
        // Clearing it ends what CurrentTransition reports and lets IsBusy settle.
        layer.transition = nullptr;
    }
    // A time parameter takes the place of the clock: 0.5 in a state of length 4 shows second 2.
    const double time = state.timeParameter ? _values[*state.timeParameter] * state.info.length : layer.time;
    // Once a clip that does not loop has ended with nothing left to fade, later steps need not
    // apply it again.
    layer.isPoseFinal = !isFading && !state.timeParameter && !state.info.loop && time >= state.info.length;
    // Without a fade `fadeSeconds` is 0, but then `isFading` is false and the division is not
    // reached.
    layer.pose.Apply(state.clip->TimeAt(time, state.info.loop), isFading ? layer.fadeTime / layer.fadeSeconds : 1);
}

bool Animator::IsBusy(std::size_t index) const {
    const RunningLayer& layer = _layers[index];
    const AnimatorGraph::State& state = StateOf(index);
    if (layer.transition || layer.time < state.info.length || (state.info.loop && state.info.length > 0)) {
        return true;
    }
    // An exit time may lie beyond the end: 1.5 in a state of length 2 keeps the layer busy until
    // second 3. Waiting for a parameter needs no steps, since SetValue wakes the animator on a
    // change.
    return std::ranges::any_of(state.transitions, [&](const AnimatorGraph::Transition& transition) {
        return layer.time < transition.exitTime * state.info.length;
    });
}

}
