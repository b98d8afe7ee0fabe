#pragma once

#include "Engine/Base/Namespaces.h"

#include <string_view>

namespace Kestrane::Core::Runtime::inline General {

struct GameFolderConstant {
    /// Where the game's own assets are in the project.
    static constexpr std::string_view GameFolder = "Content";
};

}
