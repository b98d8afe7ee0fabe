/*
 * Resolves a source by lookup on its own object, by turns or by a random choice. Lists can nest,
 * since each child is asked through the same interface.
 */
#include "Core/Audio/AudioSourceProvider.h"

#include "Core/Utils/RandomUtils.h"

namespace Kestrane::Core::Runtime::inline Audio {

void AudioSourceProvider::Describe(Type<AudioSourceProvider>& type) {
    type.Is<BaseBehaviour>();
}

KESTRANE_TYPE(SingleAudioSourceProvider, AudioSourceProvider);

Ref<AudioSource> SingleAudioSourceProvider::GetAudioSource() {
    // Looked up again whenever the cached reference is empty.
    if (!_currentAudioSource) {
        _currentAudioSource = GetComponent<AudioSource>();
    }
    return _currentAudioSource;
}

KESTRANE_TYPE(AudioSourceListProvider);

void AudioSourceListProvider::Describe(Type<AudioSourceListProvider>& type) {
    type.Is<AudioSourceProvider>().Field("_children", &AudioSourceListProvider::_children);
}

Ref<AudioSource> AudioSourceListProvider::GetAudioSource() {
    // Uses the old index and stores the next, so three children are asked in the order 0, 1, 2, 0.
    // The empty check also keeps the remainder from dividing by zero.
    return _children.empty() ? nullptr : ElementAt(std::exchange(_currentIndex, (_currentIndex + 1) % Count()));
}

Ref<AudioSource> AudioSourceListProvider::ElementAt(int index) {
    // A child that is itself a list moves on by one turn here, even when this list is read by
    // index.
    return index >= 0 && index < Count() ? _children[index]->GetAudioSource() : nullptr;
}

KESTRANE_TYPE(RandomAudioSourceProvider);

void RandomAudioSourceProvider::Describe(Type<RandomAudioSourceProvider>& type) {
    type.Is<AudioSourceProvider>().Field("_items", &RandomAudioSourceProvider::_items);
}

Ref<AudioSource> RandomAudioSourceProvider::GetAudioSource() {
    return _items.IsEmpty() ? nullptr : RandomUtils::RandomElement(_items);
}

Ref<AudioSource> RandomAudioSourceProvider::ElementAt(int index) {
    return index >= 0 && index < Count() ? _items.At(index).first : nullptr;
}

}
