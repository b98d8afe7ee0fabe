#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>

namespace Kestrane::Engine {

/// The reports that the publisher asks for. On a desktop they go to the log and no further.
class Pebblekit {
public:
    static void OnGameStarted(const std::string& level);
    static void OnGameFinished(bool isLevelComplete, float score);
};

}
