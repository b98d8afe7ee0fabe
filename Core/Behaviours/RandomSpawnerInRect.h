#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Containers/KeyValueList.h"
#include "Core/General/MinMaxRange.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

/// While enabled, scatters bursts of samples over its rectangle. They are plain clones: nothing injects them.
class RandomSpawnerInRect final : public BaseBehaviour {
public:
    using SampleWeightsList = KeyValueList<Ref<RectTransform>, int>;

    static void Describe(Type<RandomSpawnerInRect>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine SpawnRoutine();
    void SpawnSample();

    float _minSpawnInterval = 0;
    float _maxSpawnInterval = 0;
    MinMaxRange _spawnsCountPerTime;
    MinMaxRange _initialDelay;
    SampleWeightsList _sampleWeights;
    Ref<RectTransform> _rectTransform;
    RoutineHandle _routine;
};

}
