#pragma once

#include "Core/Saves/ISaveConverter.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// What conversion steps move nodes with. A path is dotted: "a.b.c" is the child c of b in a. A missing source changes
/// nothing; the dictionaries on the way to the target are made as needed.
class SaveConvertationUtils {
public:
    using Group = SaveManager::Group;

    static void MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group, const std::string& path,
                         Group newGroup);
    static void MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group, const std::string& path,
                         const std::string& newPath);
    static void MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group, const std::string& path,
                         Group newGroup, const std::string& newPath);

    /// Moves a node that must be a `From`, and stores what `converter` makes of it.
    template <class From>
    static void ConvertNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group, const std::string& path,
                            Group newGroup, const std::string& newPath,
                            const Delegate<NodePtr(std::shared_ptr<From>)>& converter) {
        const Place source = GetNodeParentByPath(group, path, nodesMap, false);
        if (!source.parent || !source.parent->Contains(source.name)) {
            return;
        }
        // Taken out first, so that the target may lie under the name that it had.
        const std::shared_ptr<From> node = source.parent->GetNode<From>(source.name);
        source.parent->RemoveNode(source.name);
        const Place target = GetNodeParentByPath(newGroup, newPath, nodesMap, true);
        Required(target.parent).SetNode(target.name, converter(node));
        modified.Add(group);
        modified.Add(newGroup);
    }

private:
    struct Place {
        std::shared_ptr<DictionaryNode> parent;
        std::string name;
    };

    static Place GetNodeParentByPath(Group group, const std::string& path, const SaveNodesMap& nodesMap, bool create);
};

}
