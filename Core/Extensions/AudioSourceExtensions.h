/*
 * Copies settings between audio sources; the origin is dereferenced without a check, so it must
 * exist.
 */
#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class AudioSourceExtensions {
public:
    /// Does nothing without a target.
    static void CopyValuesTo(Ref<AudioSource> origin, Ref<AudioSource> target) {
        if (target) {
            target->CopySettingsFrom(*origin);
        }
    }
};

}
