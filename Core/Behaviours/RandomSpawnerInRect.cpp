/*
 * Runs a routine that lives exactly as long as the component is enabled: it waits, spawns a burst
 * of clones at random points, draws a new delay and starts over. Enabling again begins afresh with
 * the initial delay.
 */
#include "Core/Behaviours/RandomSpawnerInRect.h"

#include "Core/Utils/RandomUtils.h"

namespace Kestrane::Core::Runtime::inline Behaviours {

KESTRANE_TYPE(RandomSpawnerInRect);

void RandomSpawnerInRect::Describe(Type<RandomSpawnerInRect>& type) {
    type.Is<BaseBehaviour>()
        .Field("_minSpawnInterval", &RandomSpawnerInRect::_minSpawnInterval)
        .Field("_maxSpawnInterval", &RandomSpawnerInRect::_maxSpawnInterval)
        .Field("_spawnsCountPerTime", &RandomSpawnerInRect::_spawnsCountPerTime)
        .Field("_initialDelay", &RandomSpawnerInRect::_initialDelay)
        .Field("_sampleWeights", &RandomSpawnerInRect::_sampleWeights);
}

void RandomSpawnerInRect::Awake() {
    _rectTransform = GetComponent<RectTransform>();
}

void RandomSpawnerInRect::OnEnable() {
    _routine = StartRoutine(SpawnRoutine());
}

void RandomSpawnerInRect::OnDisable() {
    _routine.Stop();
}

Routine RandomSpawnerInRect::SpawnRoutine() {
    float delay = _initialDelay.GetRandomValue();
    while (true) {
        co_await WaitForSeconds(delay);
        // The cast drops the fraction, so a draw of 2.9 spawns two samples and one below 1 spawns
        // none.
        for (auto count = static_cast<int>(_spawnsCountPerTime.GetRandomValue()); count > 0; --count) {
            SpawnSample();
            // Spreads a burst over frames, one clone in each; the next delay starts counting only
            // after the last of them.
            co_await NextFrame();
        }
        delay = Random::Range(_minSpawnInterval, _maxSpawnInterval);
    }
}

void RandomSpawnerInRect::SpawnSample() {
    const Ref<GameObject> sample = RandomUtils::RandomElement(_sampleWeights)->GetGameObject()->Clone(_rectTransform);
    const Rect area = _rectTransform->GetRect();
    const float x = Random::Range(area.x, area.Max().x);
    const float y = Random::Range(area.y, area.Max().y);
    // The point goes in as a local position, so the rectangle's own coordinates serve without
    // conversion.
    sample->GetTransform()->SetLocalPosition({x, y, 0});
}

}
