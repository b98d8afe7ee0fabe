/*
 * Makes a uniquely named temporary folder with one preferences file in it, and deletes it again,
 * so that runs do not share saves.
 */
#include "Tools/Soak/DataFolder.h"

#include "Game/Rooms/RoomManagerNew.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace Kestrane::Soak {

DataFolder::DataFolder(int levelsDone, int lessonsDone) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrane-soak-XXXXXX").string();
    // Writes the unique name over the six X's in place.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw IoError(fmt::format("Cannot make a folder like '{}'.", pattern));
    }
    _path = pattern;
    std::ofstream(std::filesystem::path(_path) / "preferences.json")
        << fmt::format(R"({{"{}": {}, "LastTutorialCompleted": {}}})",
                       Game::Runtime::RoomManagerNew::LevelAmountDoneKey, levelsDone, lessonsDone);
}

DataFolder::~DataFolder() {
    // Asking for an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
