/*
 * Gives callers one way to get a source, whether it is fixed, taken in turn or drawn at random.
 * GetAudioSource makes the choice and may advance a turn, while ElementAt addresses an entry by
 * index and Count gives the number of entries. A list counts its direct children, not the sources
 * beneath them.
 */
#pragma once

#include "Core/Base/BaseBehaviour.h"
#include "Core/Containers/KeyValueList.h"
#include "Engine/Audio/AudioSource.h"

namespace Kestrane::Core::Runtime::inline Audio {

/// Chooses which source to play.
class AudioSourceProvider : public BaseBehaviour {
public:
    static void Describe(Type<AudioSourceProvider>& type);

    virtual int Count() const = 0;
    /// Empty if it has none.
    virtual Ref<AudioSource> GetAudioSource() = 0;
    /// Empty outside the list.
    virtual Ref<AudioSource> ElementAt(int index) = 0;
};

/// Always the source on its own object.
class SingleAudioSourceProvider final : public AudioSourceProvider {
public:
    int Count() const override { return 1; }
    Ref<AudioSource> GetAudioSource() override;
    Ref<AudioSource> ElementAt(int /*index*/) override { return GetAudioSource(); }

private:
    Ref<AudioSource> _currentAudioSource;
};

/// Asks other providers in turn.
class AudioSourceListProvider final : public AudioSourceProvider {
public:
    static void Describe(Type<AudioSourceListProvider>& type);

    int Count() const override { return static_cast<int>(_children.size()); }
    Ref<AudioSource> GetAudioSource() override;
    Ref<AudioSource> ElementAt(int index) override;

private:
    std::vector<Ref<AudioSourceProvider>> _children;
    // The child whose turn is next; it wraps to 0 after the last, so it stays a valid index.
    int _currentIndex = 0;
};

/// Picks by weight.
class RandomAudioSourceProvider final : public AudioSourceProvider {
public:
    static void Describe(Type<RandomAudioSourceProvider>& type);

    int Count() const override { return _items.Count(); }
    Ref<AudioSource> GetAudioSource() override;
    Ref<AudioSource> ElementAt(int index) override;

private:
    // Each source is paired with its weight in the draw.
    KeyValueList<Ref<AudioSource>, int> _items;
};

}
