#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline Levels {

/// Marks the object under which the board lives.
class LevelRoot final : public BaseBehaviour {
private:
    void OnDisable() override;
};

}
