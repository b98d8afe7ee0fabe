/*
 * Moves a node from one dotted path to another, within a save group or between two. The shorter
 * MoveNode overloads fill in the missing group or path, and all end in ConvertNode with a
 * converter that hands the node back unchanged. GetNodeParentByPath resolves both ends.
 */
#include "Core/Saves/SaveConvertationUtils.h"

#include "Engine/Strings/Strings.h"

namespace Kestrane::Core::Runtime::inline Saves {

void SaveConvertationUtils::MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group,
                                     const std::string& path, Group newGroup) {
    MoveNode(nodesMap, modified, group, path, newGroup, path);
}

void SaveConvertationUtils::MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group,
                                     const std::string& path, const std::string& newPath) {
    MoveNode(nodesMap, modified, group, path, group, newPath);
}

void SaveConvertationUtils::MoveNode(const SaveNodesMap& nodesMap, SaveGroupSet& modified, Group group,
                                     const std::string& path, Group newGroup, const std::string& newPath) {
    ConvertNode<Node>(nodesMap, modified, group, path, newGroup, newPath, [](NodePtr node) { return node; });
}

SaveConvertationUtils::Place SaveConvertationUtils::GetNodeParentByPath(Group group, const std::string& path,
                                                                        const SaveNodesMap& nodesMap, bool create) {
    const std::vector<std::string> segments = Strings::Split(path, '.');
    std::shared_ptr<DictionaryNode> parent = nodesMap.Contains(group) ? nodesMap.At(group) : nullptr;
    // Stops before the last segment, which is returned as the name: "a.b.c" walks through a and b
    // and gives b with "c", while "a" gives the group's root with "a". An unknown group gives a
    // null parent.
    for (std::size_t i = 0; parent && i + 1 < segments.size(); ++i) {
        parent = create && !parent->Contains(segments[i]) ? parent->SetDictionary(segments[i])
                                                          : parent->FindNode<DictionaryNode>(segments[i]);
    }
    return {parent, segments.back()};
}

}
