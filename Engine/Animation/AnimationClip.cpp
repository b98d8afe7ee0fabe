/*
 * Turns written content into animation clips, and works out where a play stands in a clip and
 * which events it has passed. ClipTrack::Read resolves what a track drives, reads its keys as
 * numbers or assets and builds one curve per number, so the curves of one track share their key
 * times. Once a clip's fields are filled, OnAfterDeserialize has to run: it sorts the events and
 * stretches the length, and both TimeAt and EventsBetween build on that.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/AnimatedProperty.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrane::Engine {

namespace {

/// "Child/Path:name" as its two halves.
std::pair<std::string, std::string> SplitOffPath(std::string_view text) {
    // The first colon divides, so the name may hold further ones. Without a colon the path is
    // empty and the whole text is the name.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {"", std::string(text)};
    }
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

/// A key's value as numbers. An asset is added to `assets` and stands as its index there.
std::vector<float> ReadKeyNumbers(const ContentValue& value, std::vector<std::shared_ptr<Object>>& assets) {
    if (value.IsBool()) {
        return {value.AsBool() ? 1.0F : 0.0F};
    }
    if (value.IsNumber()) {
        return {value.As<float>()};
    }
    if (value.IsArray()) {
        return value.As<std::vector<float>>();
    }
    // Colors have to be picked out before the last case, which takes whatever is left for an
    // asset.
    if (value.IsString() && value.AsText().starts_with('#')) {
        const auto color = value.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    assets.push_back(value.ReadShared(TypeOf<Asset>()));
    return {static_cast<float>(assets.size() - 1)};
}

void ReadTrackTarget(ClipTrack& track, std::string_view name, const ContentValue& content) {
    std::tie(track.path, track.property) = SplitOffPath(name);
    if (AnimatedProperty::IsShorthand(track.property)) {
        return;
    }
    // The last dot divides, so a type's name may hold dots itself: "A.B.size" gives the type "A.B"
    // and the field "size". Without a dot, npos + 1 wraps to 0 and nothing is erased.
    const std::size_t dot = track.property.rfind('.');
    track.componentType = TypeTable::Find(track.property.substr(0, dot));
    track.property.erase(0, dot + 1);
    if (!track.componentType || !track.componentType->FindField(track.property)) {
        content.Fail(fmt::format("'{}' names neither a shorthand nor a Type.field", name));
    }
}

}

ClipTrack ClipTrack::Read(std::string_view name, const ContentValue& keys) {
    ClipTrack track;
    ReadTrackTarget(track, name, keys);

    // The first item decides: `[1, 2, 3]` is one constant value, `[[0, 1], [2, 5]]` is two keys.
    // An empty array counts as a constant without numbers, which the size check below rejects.
    const bool isConstant = !keys.IsArray() || keys.Items().empty() || !keys.Items().front().IsArray();
    const std::vector<WrittenKey> written =
        isConstant ? std::vector{WrittenKey{0, keys, Ease::None}} : WrittenKey::ReadAll(keys);
    std::vector<std::vector<float>> values;
    std::size_t width = 1;
    for (const WrittenKey& key : written) {
        values.push_back(ReadKeyNumbers(key.value, track.assets));
        width = std::max(width, values.back().size());
    }
    // Each asset key adds exactly one entry, so a smaller count means that some keys held numbers.
    if (!track.assets.empty() && track.assets.size() != written.size()) {
        keys.Fail("a track cannot mix assets and numbers");
    }

    for (std::size_t channel = 0; channel < width; ++channel) {
        std::vector<Keyframe> frames;
        for (std::size_t index = 0; index < written.size(); ++index) {
            const std::vector<float>& value = values[index];
            const WrittenKey& key = written[index];
            // A lone number stands for every channel: beside a key of `[1, 2, 3]`, a key of 5
            // reads as 5, 5, 5. The modulo below needs this check, since an empty value would make
            // it divide by zero.
            if (width > 4 || (value.size() != 1 && value.size() != width)) {
                key.value.Fail("a value is one number, or up to four and as many as the track's others");
            }
            // There is nothing between two flags or two asset indices, so these keys step whatever
            // ease was written.
            const bool steps = key.value.IsBool() || !track.assets.empty();
            frames.push_back(
                {.time = key.time, .value = value[channel % value.size()], .ease = steps ? Ease::Step : key.ease});
        }
        track.curves.push_back(AnimationCurve::Smooth(std::move(frames)));
    }
    return track;
}

Vector4 ClipTrack::Evaluate(float time) const {
    // Channels without a curve keep the first one's value: two curves at 2 and 5 give (2, 5, 2,
    // 2).
    Vector4 value(curves.front().Evaluate(time));
    for (std::size_t channel = 1; channel < curves.size(); ++channel) {
        value[static_cast<int>(channel)] = curves[channel].Evaluate(time);
    }
    return value;
}

void ClipEvent::Read(const ContentValue& content) {
    const std::vector<ContentValue> parts = content.Items();
    if (parts.size() != 2 && parts.size() != 3) {
        content.Fail("an event is [time, name] or [time, name, argument]");
    }
    time = parts[0].As<float>();
    std::tie(path, name) = SplitOffPath(parts[1].AsText());
    if (parts.size() == 3) {
        const ContentValue& value = parts[2];
        if (value.IsBool()) {
            argument = Variant(value.AsBool());
        } else {
            argument = value.IsNumber() ? Variant(value.As<float>()) : Variant(value.As<std::string>());
        }
    }
}

void AnimationClip::TrackList::Read(const ContentValue& content) {
    for (const auto& [name, keys] : content.Members()) {
        list.push_back(ClipTrack::Read(name, keys));
    }
}

KESTRANE_TYPE(AnimationClip);

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Is<Asset>()
        .Field("name", &AnimationClip::_givenName)
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_isLooping)
        .Field("tracks", &AnimationClip::_tracks)
        .Field("events", &AnimationClip::_events);
}

std::shared_ptr<AnimationClip> AnimationClip::ReadNamed(std::string_view name, const ContentValue& content,
                                                        std::span<const std::string_view> otherKeys) {
    if (content.IsString()) {
        return content.As<std::shared_ptr<AnimationClip>>();
    }
    auto clip = std::make_shared<AnimationClip>();
    // Set before the fields are read, so that a "name" among them replaces it.
    clip->_givenName = name;
    content.ReadFields(clip.get(), TypeOf<AnimationClip>(), otherKeys);
    clip->OnAfterDeserialize();
    return clip;
}

float AnimationClip::TimeAt(double elapsed, bool loops) const {
    // The length check keeps fmod from dividing by zero. With a length of 2, 5 elapsed seconds
    // give 1 if looping and 2 if not.
    return static_cast<float>(loops && _length > 0 ? std::fmod(elapsed, _length) : std::min<double>(elapsed, _length));
}

std::vector<const ClipEvent*> AnimationClip::EventsBetween(double from, double to, bool loops) const {
    std::vector<const ClipEvent*> passed;
    if (_events.empty()) {
        return passed;
    }
    const auto lapAt = [&](double time) {
        return loops && _length > 0 ? static_cast<std::int64_t>(std::max(time, 0.0) / _length) : 0;
    };
    // Visits each lap the span touches, so an event can be returned several times. With a length
    // of 2 and an event at 0.5, going from 1.8 to 4.6 covers laps 0 to 2 and returns it for 2.5
    // and 4.5. The pointers lead into `_events` and last only as long as it is unchanged.
    for (std::int64_t lap = lapAt(from); lap <= lapAt(to); ++lap) {
        for (const ClipEvent& event : _events) {
            const double time = static_cast<double>(lap) * _length + event.time;
            if (time > from && time <= to) {
                passed.push_back(&event);
            }
        }
    }
    return passed;
}

void AnimationClip::OnAfterDeserialize() {
    // Clips are played by name, so one that is written in place and has none goes by its place.
    if (!_givenName.empty() || Name() == GetType().Name()) {
        SetIdentity(_givenName.empty() ? Id() : _givenName, Id());
    }
    // Stable, so that events at the same time are sent in the order they were written.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
    for (const ClipTrack& track : _tracks.list) {
        // The first curve speaks for the whole track because its curves share their key times. A
        // written length can therefore extend a clip but not cut off keys or events.
        _length = std::max(_length, track.curves.front().Keys().back().time);
    }
    _length = std::max(_length, _events.empty() ? 0 : _events.back().time);
}

}
