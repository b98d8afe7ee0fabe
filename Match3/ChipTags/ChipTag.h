#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline ChipTags {

/// Names a kind of chip, or if it is abstract, a family of kinds.
class ChipTag final : public BaseScriptableObject {
public:
    static void Describe(Type<ChipTag>& type);

    bool IsAbstract() const { return _isAbstract; }
    /// Through any chain of parents. A tag is not its own child.
    bool IsChildOf(const std::shared_ptr<ChipTag>& tag) const;
    bool IsSameOrChildOf(const std::shared_ptr<ChipTag>& tag) const;

    /// Refuses missing and circular parents.
    void OnAfterDeserialize() override;

private:
    std::vector<std::shared_ptr<ChipTag>> _parents;
    bool _isAbstract = false;
};

using ChipTagPtr = std::shared_ptr<ChipTag>;

}
