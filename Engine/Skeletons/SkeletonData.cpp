/*
 * Describes a skeleton's content fields and turns each member of its animation and skin objects
 * into a clip, kept in content order and looked up by name.
 */
#include "Engine/Skeletons/SkeletonData.h"

#include "Engine/Types/Type.h"

#include <algorithm>

namespace Kestrane::Engine {

KESTRANE_TYPE(SkeletonData);

void SkeletonData::Describe(Type<SkeletonData>& type) {
    type.Is<Asset>().Field("animations", &SkeletonData::_animations).Field("skins", &SkeletonData::_skins);
}

void SkeletonData::NamedClips::Read(const ContentValue& content) {
    for (const auto& [name, clip] : content.Members()) {
        if (!clip.IsObject()) {
            clip.Fail("expected a clip, written in place");
        }
        list.push_back(AnimationClip::ReadNamed(name, clip));
    }
}

std::shared_ptr<AnimationClip> SkeletonData::NamedClips::Find(std::string_view name) const {
    // If two clips share a name, the first in the list is returned.
    const auto found = std::ranges::find(list, name, &Asset::Name);
    return found == list.end() ? nullptr : *found;
}

}
