/*
 * Converts a curve to a dictionary holding one list of keyframe dictionaries, and back. Both
 * directions go through the same ids and keep the keyframes in list order. A curve without keys
 * becomes an empty list, which reads back as an empty set of keys.
 */
#include "Core/Synchronization/AnimationCurveSynchronizer.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

NodePtr AnimationCurveSynchronizer::Serialize(const AnimationCurve& value) {
    auto node = std::make_shared<DictionaryNode>();
    const std::shared_ptr<ListNode> list = node->SetList(KeyframesListId);
    for (const Keyframe& key : value.Keys()) {
        const std::shared_ptr<DictionaryNode> fields = list->AddDictionary();
        fields->SetFloat(KeyframeTimeId, key.time);
        fields->SetFloat(KeyframeValueId, key.value);
        fields->SetFloat(KeyframeInTangentId, key.inTangent);
        fields->SetFloat(KeyframeOutTangentId, key.outTangent);
        fields->SetFloat(KeyframeInWeightId, key.inWeight);
        fields->SetFloat(KeyframeOutWeightId, key.outWeight);
        // The mode is stored as its number, so renumbering the enum would change the meaning of
        // stored curves.
        fields->SetInt(KeyframeWeightedModeId, static_cast<int>(key.weightedMode));
    }
    return node;
}

AnimationCurve AnimationCurveSynchronizer::Deserialize(const NodePtr& node) {
    const std::shared_ptr<ListNode> list = NodeAs<DictionaryNode>(node).GetList(KeyframesListId);
    std::vector<Keyframe> keys;
    for (const NodePtr& element : *list) {
        // An element that is not a dictionary throws `InvalidCastError`, and a missing field
        // `KeyNotFoundError`. An integer node in a float field throws too, since reading does not
        // convert.
        const auto& fields = NodeAs<DictionaryNode>(element);
        keys.push_back({
            .time = fields.GetFloat(KeyframeTimeId),
            .value = fields.GetFloat(KeyframeValueId),
            .inTangent = fields.GetFloat(KeyframeInTangentId),
            .outTangent = fields.GetFloat(KeyframeOutTangentId),
            .inWeight = fields.GetFloat(KeyframeInWeightId),
            .outWeight = fields.GetFloat(KeyframeOutWeightId),
            .weightedMode = static_cast<WeightedMode>(fields.GetInt(KeyframeWeightedModeId)),
        });
    }
    return AnimationCurve(std::move(keys));
}

}
