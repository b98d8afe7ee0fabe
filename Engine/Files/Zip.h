#pragma once

#include "Engine/Collections/OrderedMap.h"

#include <string>
#include <string_view>

/// ZIP archives in memory. Failures are `IoError`s.
namespace Kestrane::Engine::Zip {

/// Each entry's content by its name.
using Entries = OrderedMap<std::string, std::string>;

std::string Pack(const Entries& entries);
Entries Unpack(std::string_view archive);

}
