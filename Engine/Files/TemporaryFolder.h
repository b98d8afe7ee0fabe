#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>

namespace Kestrane::Engine {

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

}
