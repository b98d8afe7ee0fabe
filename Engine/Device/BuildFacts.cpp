/*
 * Fills in the version and the manifest from macros fixed at compile time.
 */
#include "Engine/Device/BuildFacts.h"

namespace Kestrane::Engine {

BuildFacts::BuildFacts()
    : version(KESTRANE_VERSION),
      manifest(R"({"buildType":")" KESTRANE_BUILD_TYPE R"(","compiler":")" __VERSION__ R"("})") {}

}
