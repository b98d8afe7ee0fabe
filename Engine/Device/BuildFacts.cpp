#include "Engine/Device/BuildFacts.h"

namespace Kestrane::Engine {

BuildFacts::BuildFacts()
    : version(KESTRANE_VERSION), manifest(R"({"buildTarget":"Linux","compiler":")" __VERSION__ R"("})") {}

}
