// The save reader: a save file's bytes, parsed as the save manager parses them, then read by a member that asks for
// every kind of value at every key, and written back. The version file's text goes through the version parser.

#include "Core/Saves/Version.h"
#include "Tools/Fuzz/StateReading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kestrane::Fuzz;
    const std::shared_ptr<DictionaryNode> root = ReadTree(std::string(reinterpret_cast<const char*>(data), size));
    if (!root) {
        return 0;
    }
    ReadThroughState(root);
    Refusable([&] {
        const Version version = Version::Parse(root->GetValue<std::string>("version"));
        if (Version::Parse(version.ToString()) != version) {
            Fail("The version " + version.ToString() + " reads back as another.");
        }
    });
    return 0;
}
