/*
 * Reacts to two events. For a generated chip it plays a one-shot animation and then goes back to
 * the idle one. When the level has loaded it asks the generator for its special chips, picks the
 * layout for their number and hands it one picture for each kind. Init must run first, since it
 * subscribes to both events and notes the idle animation.
 */
#include "Match3/ChipGeneration/BonusGeneratorPresenter.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Skeletons/Skeleton.h"
#include "Engine/Skeletons/SkeletonState.h"
#include "Engine/Skeletons/TrackEntry.h"
#include "Match3/Chip/ChipComponent.h"
#include "Match3/ChipGeneration/ChipTagViewSettings.h"
#include "Match3/ChipGeneration/GeneratorComponent.h"
#include "Match3/ChipGeneration/PointsPresenter.h"
#include "Match3/Levels/LevelBuilder.h"

namespace Kestrane::Match3::Runtime::inline ChipGeneration {

KESTRANE_TYPE(BonusGeneratorPresenter);

void BonusGeneratorPresenter::Describe(Type<BonusGeneratorPresenter>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable>()
        .Field("_generator", &BonusGeneratorPresenter::_generator)
        .Field("_skeleton", &BonusGeneratorPresenter::_skeleton)
        .Field("_generateAnimation", &BonusGeneratorPresenter::_generateAnimation)
        .Field("_pointsSet", &BonusGeneratorPresenter::_pointsSet);
}

void BonusGeneratorPresenter::InjectDependencies(DependencyContainer& container) {
    _levelBuilder = container.Resolve<LevelBuilder>();
    _chipTagViewSettings = container.Resolve<ChipTagViewSettings>();
}

void BonusGeneratorPresenter::Init() {
    if (_skeleton) {
        // Read before a generate animation can take its place on the skeleton; later the name
        // would be the wrong one to return to.
        _idleAnimation = _skeleton->AnimationName();
    }
    _generator->ChipGenerated += {this, &BonusGeneratorPresenter::OnChipGenerated};
    _levelBuilder->LevelLoaded += {this, &BonusGeneratorPresenter::OnLevelLoaded};
}

void BonusGeneratorPresenter::Dispose() {
    if (_generator) {
        _generator->ChipGenerated -= {this, &BonusGeneratorPresenter::OnChipGenerated};
    }
    // Covers disposal before the level has loaded; after the load, OnLevelLoaded has already
    // removed itself.
    if (_levelBuilder) {
        _levelBuilder->LevelLoaded -= {this, &BonusGeneratorPresenter::OnLevelLoaded};
    }
}

void BonusGeneratorPresenter::OnChipGenerated(Ref<CellComponent> /*cell*/) {
    if (_generateAnimation.empty() || !_skeleton) {
        return;
    }
    // Not looped, so that its completion can bring back the idle animation on the same track.
    const std::shared_ptr<TrackEntry> entry = _skeleton->GetState().SetAnimation(0, _generateAnimation, false);
    entry->Complete += {this, [this](TrackEntry& /*entry*/) {
                            // Tested again because this runs later, when the skeleton may be gone.
                            // Without an idle name the track is left as it is.
                            if (_skeleton && !_idleAnimation.empty()) {
                                _skeleton->GetState().SetAnimation(0, _idleAnimation, true);
                            }
                        }};
}

void BonusGeneratorPresenter::OnLevelLoaded() {
    // The special chips are looked up for the first load alone.
    _levelBuilder->LevelLoaded -= {this, &BonusGeneratorPresenter::OnLevelLoaded};
    std::vector<Ref<ChipComponent>> chips;
    _generator->FindSpecialChips(chips);
    const auto count = static_cast<int>(chips.size());
    // The number must match an entry exactly; no nearby layout is used. It counts chips before
    // ChooseViews drops repeats, so three chips of which two are of one kind take the layout for 3
    // and bring two views.
    const Ref<PointsPresenter> points = _pointsSet.FindFirstOrDefault(count);
    if (count > 0 && points) {
        points->GetGameObject()->SetActive(true);
        points->Activate(ChooseViews(chips));
    }
}

// Picks at most one view for a chip and skips a chip that bears a tag already shown. For chips
// tagged red, red and blue, with pictures for both tags, the result is one red and one blue view.
std::vector<Ref<Renderer>> BonusGeneratorPresenter::ChooseViews(const std::vector<Ref<ChipComponent>>& chips) const {
    std::vector<ChipTagPtr> shownTags;
    std::vector<Ref<Renderer>> views;
    for (const Ref<ChipComponent>& chip : chips) {
        const ChipTagSet& ownTags = chip->GetChipTagSet();
        const bool isShown = std::ranges::any_of(
            shownTags, [&](const ChipTagPtr& tag) { return std::ranges::find(ownTags, tag) != ownTags.end(); });
        if (isShown) {
            continue;
        }
        // Joins the chip's tags with those from its settings, so a picture may be found through
        // either.
        ChipTagSet tags;
        tags.AddRange(chip->Tags()->Tags());
        tags.AddRange(chip->ChipTagSetFromSettings());
        const auto withView =
            std::ranges::find_if(tags, [&](const ChipTagPtr& tag) { return _chipTagViewSettings->HasViewPrefab(tag); });
        // A chip without a picture adds nothing and marks no tag as shown.
        if (withView != tags.end()) {
            views.push_back(_chipTagViewSettings->GetViewPrefab(*withView));
            shownTags.push_back(*withView);
        }
    }
    return views;
}

}
