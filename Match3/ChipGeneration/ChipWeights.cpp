/*
 * Picks a chip template by weight, and turns weights into layout nodes and back. The list
 * synchronizer handles the outer object and leaves each pair to the pair synchronizer, to which it
 * passes its origins. Reading finds a template by its origin id, while writing keeps only the
 * weight.
 */
#include "Match3/ChipGeneration/ChipWeights.h"

#include "Core/Utils/RandomUtils.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/Levels/LevelBuilderOriginsFactory.h"

#include <fmt/format.h>

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

namespace {

constexpr const char* ItemsId = "Items";
constexpr const char* OriginIdId = "OriginId";
constexpr const char* ValueId = "Value";

}

Ref<ChipComponent> ChipWeights::GetRandomChip(Ref<ICustomRandom> random) const {
    // The weighted pick cannot choose from nothing.
    if (IsEmpty()) {
        return nullptr;
    }
    return RandomUtils::RandomElement<Ref<ChipComponent>>(*this, random);
}

NodePtr ChipIntDictionarySynchronizer::Serialize(const ChipWeights& weights) {
    const auto node = std::make_shared<DictionaryNode>();
    const auto items = node->SetList(ItemsId);
    ChipIntPairSynchronizer pairs(_origins);
    for (const auto& pair : weights) {
        items->AddNode(pairs.Serialize(pair));
    }
    return node;
}

ChipWeights ChipIntDictionarySynchronizer::Deserialize(const NodePtr& node) {
    const auto& dictionary = NodeAs<DictionaryNode>(node);
    ChipWeights weights;
    // A node without this member gives an empty list, not an error, and GetRandomChip then gives
    // no chip.
    if (const auto items = dictionary.FindNode<ListNode>(ItemsId)) {
        ChipIntPairSynchronizer pairs(_origins);
        for (const NodePtr& item : *items) {
            weights.Add(pairs.Deserialize(item));
        }
    }
    return weights;
}

NodePtr ChipIntPairSynchronizer::Serialize(const ChipWeights::Pair& pair) {
    // The running game does not know which template a chip came from.
    const auto node = std::make_shared<DictionaryNode>();
    // A fixed number for any chip, so two different templates look alike in what is written.
    node->SetValue<int>(OriginIdId, std::numeric_limits<int>::min());
    node->SetValue<int>(ValueId, pair.second);
    return node;
}

ChipWeights::Pair ChipIntPairSynchronizer::Deserialize(const NodePtr& node) {
    const auto& dictionary = NodeAs<DictionaryNode>(node);
    const int originId = LevelBuilderOriginsFactory::ReadOriginId(dictionary.GetNode(OriginIdId));
    // The origins are needed from here on, so a list without items can be read without them.
    const Ref<GameObject> origin = Required(_origins).TryGetOrigin(originId);
    const Ref<ChipComponent> chip = origin ? origin->GetComponent<ChipComponent>() : nullptr;
    // An unknown id and an origin that has no chip component end alike. The exception leaves the
    // whole reading, so no partly filled weights come back.
    if (!chip) {
        throw ContentError(fmt::format("Chip weights name origin {}, which is no chip", originId));
    }
    return {chip, dictionary.GetValue<int>(ValueId)};
}

}
