/*
 * Maps chip tags to picture prefabs. Both lookups go through the same table, so they agree on what
 * is missing.
 */
#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Match3/ChipTags/ChipTag.h"

namespace Kestrane::Engine {
class Renderer;
}

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

/// The small picture that stands for each kind of chip.
class ChipTagViewSettings final : public BaseScriptableObject {
public:
    static void Describe(Type<ChipTagViewSettings>& type);

    Ref<Renderer> GetViewPrefab(const ChipTagPtr& tag) const { return _chipTagViews.FindFirstOrDefault(tag); }
    // An entry with a null renderer counts as no picture, just like a tag that has no entry.
    bool HasViewPrefab(const ChipTagPtr& tag) const { return static_cast<bool>(GetViewPrefab(tag)); }

private:
    KeyValueList<ChipTagPtr, Ref<Renderer>> _chipTagViews;
};

}
