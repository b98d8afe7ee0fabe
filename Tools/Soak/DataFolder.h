#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

/// A fresh folder of saves as a player leaves it who has won the first levels and taken the first lessons, so that
/// the next room can be entered at once. It is removed with this.
class DataFolder {
public:
    DataFolder(int levelsDone, int lessonsDone);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}
