#pragma once

#include "Engine/Engine.h"

namespace Kestrane::Soak {

/// A fresh folder of saves in which the first levels have been won and every lesson taken, so that a room can be
/// entered at once. It is removed with this.
class DataFolder {
public:
    explicit DataFolder(int levelsDone);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}
