#pragma once

#include "Engine/Base/Services.h"

#include <string>

namespace Kestrane::Engine {

/// What this build is: `Services::Get<BuildFacts>()`. A test may change it, say to play an update.
struct BuildFacts {
    BuildFacts();

    /// Two to four numbers with dots between them.
    std::string version;
    std::string applicationId = "com.kestrane.game";
    /// How the build was made, as a JSON object; empty if that is not known.
    std::string manifest;
};

}
