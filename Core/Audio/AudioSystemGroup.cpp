/*
 * Keeps the group's sources in the order they were added and works out again which are muted
 * whenever one is added or removed.
 */
#include "Core/Audio/AudioSystemGroup.h"

namespace Kestrane::Core::Runtime::inline Audio {

KESTRANE_TYPE(AudioSystemGroup);

void AudioSystemGroup::Describe(Type<AudioSystemGroup>& type) {
    type.Is<BaseBehaviour>()
        .Field("_targetAudioGroup", &AudioSystemGroup::_targetAudioGroup)
        .Field("_maxAvailableSources", &AudioSystemGroup::_maxAvailableSources)
        .Field("_snapshot", &AudioSystemGroup::_snapshot)
        .Field("_weight", &AudioSystemGroup::_weight)
        .Field("_transitionDuration", &AudioSystemGroup::_transitionDuration);
}

void AudioSystemGroup::Add(const Ref<AudioSource>& source) {
    _appliedSources.push_back(source);
    UpdateMuting();
}

void AudioSystemGroup::Remove(const Ref<AudioSource>& source) {
    std::erase(_appliedSources, source);
    UpdateMuting();
}

void AudioSystemGroup::UpdateMuting() {
    // Sources that are gone are dropped first; they would take up audible places and be
    // dereferenced below.
    std::erase_if(_appliedSources, [](const Ref<AudioSource>& source) { return !source; });
    for (int index = 0; index < std::ssize(_appliedSources); ++index) {
        // With a limit of 2 and three sources, indices 0 and 1 are heard and 2 is muted; once the
        // first is removed, the third moves to index 1 and is heard.
        _appliedSources[index]->SetMuted(_maxAvailableSources > 0 && index >= _maxAvailableSources);
    }
}

}
