#pragma once

#include "Engine/Base/Namespaces.h"

#include <vector>

namespace Kestrane::Engine {

/// Where sound goes. Until a host opens an output for the running application, no device is touched.
class AudioOutput {
public:
    static constexpr int LoopbackRate = 32000;

    /// The system's sound device. Without one it logs a warning, and the game runs silent.
    static bool Open();
    /// An output that only `Listen` hears.
    static bool OpenLoopback();
    /// Mixes the loopback output's next samples, in mono.
    static std::vector<float> Listen(int sampleCount);
};

}
