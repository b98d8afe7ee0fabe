/*
 * Finds the audio source for a named event by asking this object's own list first and then handing
 * the name to its fallback, which does the same. Loading checks that this chain ends, since the
 * lookup recurses without a limit.
 */
#include "Match3/ChipViews/ChipAudioSettings.h"

#include "Core/Audio/AudioSourceProvider.h"
#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

KESTRANE_TYPE(ChipAudioSettings);

void ChipAudioSettings::Describe(Type<ChipAudioSettings>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_audioEvents", &ChipAudioSettings::_audioEvents)
        .Field("_fallbackSettings", &ChipAudioSettings::_fallbackSettings);
}

Ref<AudioSource> ChipAudioSettings::GetAudioSource(const std::string& eventName) const {
    if (const Ref<AudioSourceProvider> provider = _audioEvents.FindFirstOrDefault(eventName)) {
        return provider->GetAudioSource();
    }
    return _fallbackSettings ? _fallbackSettings->GetAudioSource(eventName) : nullptr;
}

void ChipAudioSettings::OnAfterDeserialize() {
    std::vector<const ChipAudioSettings*> seen;
    for (const ChipAudioSettings* settings = this; settings; settings = settings->_fallbackSettings.get()) {
        if (std::ranges::find(seen, settings) != seen.end()) {
            // With A to B to A, the list holds A and B when A comes round again; cutting A's own
            // link opens the loop before the error is thrown.
            _fallbackSettings = nullptr;
            throw ContentError("The fallbacks of '" + Name() + "' form a loop");
        }
        seen.push_back(settings);
    }
}

}
