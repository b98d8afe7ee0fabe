#pragma once

#include "Core/Core.h"
#include "Core/Serialized/SerializedTimeSpan.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline SceneLoading {
class LoadingPrioritySystem;
}

namespace Kestrane::Core::Runtime::inline FrameRateManagement {

/// Fits the target frame rate to what the device sustains while nothing is loading, and saves it for the next run.
/// It applies the saved rate as it wakes, so it should wake after its save group.
class FrameRateController final : public BaseBehaviour,
                                  public virtual IInjectable,
                                  public virtual IInitable,
                                  public virtual ISynchronizable {
public:
    static void Describe(Type<FrameRateController>& type);

    /// The new rate, the old one, and the mean, lowest and highest of the interval's best seconds.
    Event<int, int, int, int, int> OnFrameRateChanged;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;

private:
    void Awake() override;
    void Update() override;

    /// How many of an interval's seconds enter the mean.
    int BestSecondsCount() const;
    void UpdateFrameRate();
    void ChangeFrameRate(int frameRate, const std::vector<int>& bestSeconds, int mean);
    void SetFrameRate(int frameRate);

    SerializedTimeSpan _frameRateAnalyzeInterval;
    int _intervalPercentile = 85;
    int _frameRateDecreaseThreshold = 5;
    int _frameRateIncreaseThreshold = 2;
    int _frameRateIncreaseDelta = 10;
    int _minFrameRate = 30;
    int _maxFrameRate = 60;

    Ref<LoadingPrioritySystem> _loadingPrioritySystem;
    Ref<SaveGroup> _saveGroup;
    int _currentFrameRate = -1;
    /// The frames of each second of the running interval. Empty when the interval is too short to judge by.
    std::vector<int> _frameCounters;
    float _timer = 0;
};

}
