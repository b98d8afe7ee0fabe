// The level layout reader: a layout document, parsed as the level builder parses it, read as the board's stages read
// theirs (the grid's roots by origin id, cells by position, zones and generation rules), and written back.

#include "Tools/Fuzz/StateReading.h"

namespace {

using namespace Kestrane::Fuzz;

/// Every "Factory" of a placed piece names its origin by a whole number, read as the builder reads it.
void ReadOriginIds(const Kestrane::Core::Runtime::NodePtr& node, int depth) {
    if (depth > 64) {
        return;
    }
    if (const auto* dictionary = dynamic_cast<const DictionaryNode*>(node.get())) {
        for (const auto& [id, child] : *dictionary) {
            if (id == "Factory" || id == "OriginId") {
                (void)ValueNode<int>::Read(*child);
            }
            ReadOriginIds(child, depth + 1);
        }
    } else if (const auto* list = dynamic_cast<const ListNode*>(node.get())) {
        for (const Kestrane::Core::Runtime::NodePtr& element : *list) {
            ReadOriginIds(element, depth + 1);
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::shared_ptr<DictionaryNode> root = ReadTree(std::string(reinterpret_cast<const char*>(data), size));
    if (!root) {
        return 0;
    }
    ReadThroughState(root);
    ReadOriginIds(root, 0);
    return 0;
}
