#include "Tools/Soak/DataFolder.h"

#include "Game/Rooms/RoomManagerNew.h"

#include <cstdlib>
#include <fstream>

namespace Kestrane::Soak {

DataFolder::DataFolder(int levelsDone) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-soak-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw IoError(fmt::format("Cannot make a folder like '{}'.", pattern));
    }
    _path = pattern;
    // A lesson number beyond every lesson: none of them holds the board back.
    std::ofstream(std::filesystem::path(_path) / "preferences.json")
        << fmt::format(R"({{"{}": {}, "LastTutorialCompleted": 1000}})",
                       Game::Runtime::RoomManagerNew::LevelAmountDoneKey, levelsDone);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
