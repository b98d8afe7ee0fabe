#pragma once

#include "Engine/Animation/Animated.h"
#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Animation/Pose.h"

namespace Kestrane::Engine {

/// The transition that a layer is in.
struct AnimatorTransitionInfo {
    std::string nextClipName;
    /// Seconds, or a share of the entered state's length.
    float duration = 0;
    bool isNormalized = false;
};

/// Runs a graph on its object. Each layer takes at most one transition a frame: the old state's behaviours hear of
/// the exit, then the new state's of the entry, and from then on the new state is the current one.
///
/// Disabling it pauses it. Deactivating its object makes it start afresh, unless it keeps its state; the old state
/// stays readable until it is next enabled or changed.
class Animator final : public Animated {
public:
    static void Describe(Type<Animator>& type);
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorGraph>& Graph() const { return _graph; }
    void SetGraph(std::shared_ptr<AnimatorGraph> graph);
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }
    bool IsInitialized() const { return !_layers.empty(); }

    // A name that the graph lacks is a warning, and reads as zero.
    std::span<const AnimatorParameter> Parameters() const;
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    /// A trigger stays set until a transition uses it up.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    /// Also tells whether a trigger is set.
    bool GetBool(const std::string& name) const;

    int LayerCount() const;
    AnimatorStateInfo CurrentState(int layerIndex = 0) const;
    std::string CurrentStateName(int layerIndex = 0) const;
    /// There is one while its target is being entered, and until its blend is over.
    std::optional<AnimatorTransitionInfo> CurrentTransition(int layerIndex) const;

    /// Goes to the first state of that name, on any layer, at the next step.
    void Play(const std::string& stateName);
    /// A layer of -1 means any.
    void Play(int stateHash, int layerIndex, float normalizedTime);
    /// One step now, besides the frame's. Zero seconds enter the first states and take the transitions that are due.
    void Advance(float seconds);

private:
    struct Jump {
        std::size_t state = 0;
        float normalizedTime = 0;
    };

    struct RunningLayer {
        std::size_t state = 0;
        bool hasEntered = false;
        double time = 0;
        double eventTime = -1;
        const AnimatorGraph::Transition* transition = nullptr;
        float fadeSeconds = 0;
        float fadeTime = 0;
        std::optional<Jump> jump;
        bool isPoseFinal = false;
        Pose pose;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Step(float seconds) override;

    /// Comes before every change: it wakes the animator, and starts it afresh if that is due.
    void Prepare();
    void CatchUp();
    std::optional<std::size_t> FindParameter(const std::string& name) const;
    void SetValue(const std::string& name, double value);
    double GetValue(const std::string& name) const;
    const AnimatorGraph::State& StateOf(std::size_t layer) const;
    double SecondsAsleep() const;

    bool StepLayer(std::size_t index, float seconds);
    void SendEvents(std::size_t index);
    bool ConditionsHold(const AnimatorGraph::Transition& transition) const;
    const AnimatorGraph::Transition* TakeDueTransition(std::size_t index);
    void Enter(std::size_t index, Jump jump, const AnimatorGraph::Transition* transition);
    void ShowPose(std::size_t index);
    bool IsBusy(std::size_t index) const;

    std::shared_ptr<AnimatorGraph> _graph;
    bool _keepStateOnDisable = false;

    std::vector<double> _values;
    std::vector<RunningLayer> _layers;
    /// Game time at which it came to rest. Its clocks catch up when it is woken.
    std::optional<double> _asleepSince;
    bool _isStale = true;
    bool _isStepping = false;
};

}
