#pragma once

#include <string_view>

namespace Kestrane::Soak {

/// The playtest tool carried the command out.
inline bool Succeeded(std::string_view answer) {
    return answer.starts_with(R"({"ok":true)");
}

}
