#pragma once

#include "Engine/Animation/ClipPlayer.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class PlayableExtensions {
public:
    /// The running clip's time over its length; 0 without one.
    static double GetProgress(const ClipPlayer& playable) {
        return playable.Duration() > 0 ? playable.Time() / playable.Duration() : 0;
    }
};

}
