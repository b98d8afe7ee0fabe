/*
 * Declares the synchronizer for animation curves and the ids that its two directions share.
 */
#pragma once

#include "Core/Synchronization/ISynchronizer.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

/// {"keyframes": [...]}, where every keyframe has all seven of its keys.
class AnimationCurveSynchronizer final : public ISynchronizer<AnimationCurve> {
public:
    // These ids are part of the stored format. If one were renamed, data written under the former
    // name would fail to load with `KeyNotFoundError`, because the reads give no defaults.
    static constexpr const char* KeyframesListId = "keyframes";
    static constexpr const char* KeyframeTimeId = "time";
    static constexpr const char* KeyframeValueId = "value";
    static constexpr const char* KeyframeInTangentId = "inTangent";
    static constexpr const char* KeyframeOutTangentId = "outTangent";
    static constexpr const char* KeyframeInWeightId = "inWeight";
    static constexpr const char* KeyframeOutWeightId = "outWeight";
    static constexpr const char* KeyframeWeightedModeId = "weightedMode";

    NodePtr Serialize(const AnimationCurve& value) override;
    AnimationCurve Deserialize(const NodePtr& node) override;
};

}
