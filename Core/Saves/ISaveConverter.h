#pragma once

#include "Core/Saves/SaveManager.h"
#include "Core/Saves/Version.h"
#include "Engine/Collections/OrderedSet.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// The tree of each group's file.
using SaveNodesMap = OrderedMap<SaveManager::Group, std::shared_ptr<DictionaryNode>>;
using SaveGroupSet = OrderedSet<SaveManager::Group>;

/// One step that brings older saves up to a version.
class ISaveConverter {
public:
    virtual ~ISaveConverter() = default;
    virtual Version GetVersion() const = 0;
    /// Edits the trees in place, and adds every group that it changed to `modified`.
    virtual void ConvertSaves(const SaveNodesMap& nodesMap, SaveGroupSet& modified) = 0;
};

/// Orders steps by ascending version, a missing step first.
struct SaveConvertersComparer {
    bool operator()(const std::shared_ptr<ISaveConverter>& first, const std::shared_ptr<ISaveConverter>& second) const {
        return second && (!first || first->GetVersion() < second->GetVersion());
    }
};

}
