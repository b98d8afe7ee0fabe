#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"

namespace Kestrane::Engine {
class AudioSource;
}

namespace Kestrane::Core::Runtime::inline Audio {
class AudioSourceProvider;
}

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// The sounds of a chip's animation events.
class ChipAudioSettings final : public BaseScriptableObject {
public:
    using AudioEventsList = KeyValueList<std::string, Ref<AudioSourceProvider>>;

    static void Describe(Type<ChipAudioSettings>& type);

    /// Its own, or else its fallback's; empty if none has one.
    Ref<AudioSource> GetAudioSource(const std::string& eventName) const;

    /// Refuses a loop of fallbacks.
    void OnAfterDeserialize() override;

private:
    AudioEventsList _audioEvents;
    std::shared_ptr<ChipAudioSettings> _fallbackSettings;
};

}
