#pragma once

#include "Core/Serialized/SerializableHashSet.h"

namespace Kestrane::Match3::Runtime::inline Impacting {

class ImpactType;

/// The impact types that a chip accepts, or that a type inherits from.
class ImpactTypeHashSet : public SerializableHashSet<std::shared_ptr<ImpactType>> {
public:
    using SerializableHashSet::SerializableHashSet;

    /// A member is `type`; or, by the first flag, an ancestor of it; or, by the second, a descendant.
    bool ContainsIncludingInherited(const std::shared_ptr<ImpactType>& type, bool checkTypeHierarchy,
                                    bool checkElementHierarchy) const;
};

}
