/*
 * Plays a compliment's clip and lasts as long as the clip does. Enabling places the object under a
 * transform looked up by id, so injection has to come first.
 */
#include "Match3/Compliments/ComplimentPresenter.h"

#include "Core/TransformLookup/TransformLookupId.h"
#include "Core/TransformLookup/TransformLookupSystem.h"
#include "Engine/Animation/ClipPlayer.h"

namespace Kestrane::Match3::Runtime::inline Compliments {

KESTRANE_TYPE(ComplimentPresenter);
KESTRANE_TYPE(ComplimentScoreAsset);

void ComplimentPresenter::Describe(Type<ComplimentPresenter>& type) {
    type.Is<BaseBehaviour, IComplimentItem, IInjectable>()
        .Field("_animation", &ComplimentPresenter::_animation)
        .Field("_parentRectId", &ComplimentPresenter::_parentRectId)
        .Field("_gameObject", &ComplimentPresenter::_gameObject);
}

void ComplimentPresenter::InjectDependencies(DependencyContainer& container) {
    _transformLookupSystem = container.Resolve<TransformLookupSystem>();
}

Routine ComplimentPresenter::Play() {
    // The wait below captures this copy, so its condition doesn't reach through the presenter.
    const Ref<ClipPlayer> animation = _animation;
    animation->Play();
    // The reference is tested on each check, so the wait also ends if the player goes away.
    co_await WaitWhile([animation] { return animation && animation->IsPlaying(); });
}

void ComplimentPresenter::OnEnable() {
    GetTransform()->SetParent(_transformLookupSystem->FindTransform(_parentRectId), Keep::Local);
}

void ComplimentScoreAsset::Describe(Type<ComplimentScoreAsset>& type) {
    type.Is<BaseScriptableObject>().Field("_score", &ComplimentScoreAsset::_score);
}

}
