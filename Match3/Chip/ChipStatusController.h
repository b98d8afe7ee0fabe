#pragma once

#include "Engine/Collections/OrderedSet.h"
#include "Match3/Chip/BlockReason.h"

namespace Kestrane::Match3::Runtime::inline Impacting {
class ImpactType;
}

namespace Kestrane::Match3::Runtime::inline Matching {
class MatchSystem;
}

namespace Kestrane::Match3::Runtime::inline Chip {

class ChipComponent;

/// Keeps the reasons for which a chip is blocked, and answers what it may do.
class ChipStatusController final : public BaseBehaviour, public virtual IInjectable, public virtual IInitable {
public:
    class ChipBlockingSystem {
    public:
        /// Raised whenever adding leaves one reason, or removing leaves none, changed or not.
        Event<bool> BlockStatusChanged;

        const OrderedSet<std::shared_ptr<BlockReason>>& BlockReasons() const { return _blockReasons; }
        bool IsBlocked() const { return !_blockReasons.IsEmpty(); }
        void HandleBlock(bool status, const std::shared_ptr<BlockReason>& reason);
        /// Forgets every reason without an event.
        void Drop() { _blockReasons.Clear(); }

    private:
        OrderedSet<std::shared_ptr<BlockReason>> _blockReasons;
    };

    static void Describe(Type<ChipStatusController>& type);

    Event<bool> BlockStatusChanged;

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override { _blockSystem.Drop(); }

    ChipBlockingSystem& BlockSystem() { return _blockSystem; }
    void HandleBlock(bool status, const std::shared_ptr<BlockReason>& reason) {
        _blockSystem.HandleBlock(status, reason);
    }

    bool IsBlocked() const { return _blockSystem.IsBlocked(); }
    /// Only its own fall reason stops a fall.
    bool CanFall() const;
    bool CanBeMoved() const;
    bool CanBeTapped() const { return CanBeMoved(); }
    bool CanBeImpacted(const std::shared_ptr<ImpactType>& type) const;
    /// A pending match does not keep a chip from another.
    bool CanBeMatched() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBlockStatusChanged(bool isBlocked) const { BlockStatusChanged.Raise(isBlocked); }
    const ChipComponent& Chip() const;

    std::shared_ptr<BlockReason> _canFallBlockReason;
    Ref<MatchSystem> _matchSystem;
    ChipBlockingSystem _blockSystem;
    mutable Ref<ChipComponent> _innerChip;
};

}
