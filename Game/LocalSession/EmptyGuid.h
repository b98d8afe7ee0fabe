#pragma once

#include "Core/Core.h"

#include <string_view>

namespace Kestrane::Game::Runtime::inline LocalSession {

/// The id of a session that has not begun.
inline constexpr std::string_view EmptyGuid = "00000000-0000-0000-0000-000000000000";

}
