#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/Synchronization/ISynchronizer.h"
#include "Core/Synchronization/Node.h"

namespace Kestrane::Core::Runtime::inline General {
class ICustomRandom;
}
namespace Kestrane::Match3::Runtime::inline Chip {
class ChipComponent;
}
namespace Kestrane::Match3::Runtime::inline Levels {
class LevelBuilderOriginsFactory;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// Chip templates, each with how likely it is.
class ChipWeights : public KeyValueList<Ref<ChipComponent>, int> {
public:
    /// An empty list gives none, and takes no draw. Without a source it draws from the run's general one.
    Ref<ChipComponent> GetRandomChip(Ref<ICustomRandom> random = {}) const;
};

/// Stores weights as {"Items": [{"OriginId", "Value"}]}. An id that names no chip throws `ContentError`.
class ChipIntDictionarySynchronizer final : public ISynchronizer<ChipWeights> {
public:
    explicit ChipIntDictionarySynchronizer(std::shared_ptr<LevelBuilderOriginsFactory> origins)
        : _origins(std::move(origins)) {}

    NodePtr Serialize(const ChipWeights& weights) override;
    ChipWeights Deserialize(const NodePtr& node) override;

private:
    std::shared_ptr<LevelBuilderOriginsFactory> _origins;
};

class ChipIntPairSynchronizer final : public ISynchronizer<ChipWeights::Pair> {
public:
    explicit ChipIntPairSynchronizer(std::shared_ptr<LevelBuilderOriginsFactory> origins)
        : _origins(std::move(origins)) {}

    NodePtr Serialize(const ChipWeights::Pair& pair) override;
    ChipWeights::Pair Deserialize(const NodePtr& node) override;

private:
    std::shared_ptr<LevelBuilderOriginsFactory> _origins;
};

}
