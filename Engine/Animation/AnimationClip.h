#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Content/Asset.h"
#include "Engine/Math/Vectors.h"

namespace Kestrane::Engine {

/// The keys of one property of one object under the animated one.
struct ClipTrack {
    /// `name` is "Child/Path:property", or only the property.
    static ClipTrack Read(std::string_view name, const ContentValue& keys);

    /// A single number fills all four.
    Vector4 Evaluate(float time) const;

    std::string path;
    /// A shorthand such as "scale", or a field of `componentType`.
    std::string property;
    const TypeInfo* componentType = nullptr;
    /// One for each number in a value.
    std::vector<AnimationCurve> curves;
    /// If the values are assets, the one curve steps through this list.
    std::vector<std::shared_ptr<Object>> assets;
};

/// A moment of a clip at which a method is called by name. Content writes `[time, "Child/Path:Method", argument?]`.
struct ClipEvent {
    void Read(const ContentValue& content);

    float time = 0;
    std::string path;
    std::string name;
    std::optional<Variant> argument;
};

/// Keyframes and events for an object and those under it.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    /// A clip given by its path, or written in place beside `otherKeys` and then called `name`.
    static std::shared_ptr<AnimationClip> ReadNamed(std::string_view name, const ContentValue& content,
                                                    std::span<const std::string_view> otherKeys = {});

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    const std::vector<ClipTrack>& Tracks() const { return _tracks.list; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// Where in the clip a play is after `elapsed` seconds.
    float TimeAt(double elapsed, bool loops) const;
    /// The events that a play passes after `from` and up to `to` seconds. A fresh play comes from a negative time.
    std::vector<const ClipEvent*> EventsBetween(double from, double to, bool loops) const;

    void OnAfterDeserialize() override;

private:
    struct TrackList {
        void Read(const ContentValue& content);

        std::vector<ClipTrack> list;
    };

    std::string _givenName;
    float _length = 0;
    bool _isLooping = false;
    TrackList _tracks;
    std::vector<ClipEvent> _events;
};

}
