/*
 * Switches between two views by whether the bound requirement is reached. The base class calls
 * UpdateView, which activates the fitting view, plays its show animation and deactivates the other
 * view at once. Awake adds listeners that deactivate a view when a hide animation on it finishes;
 * no hide animation is started here.
 */
#include "Match3/Hud/Presenters/ReachedStateSwitcher.h"

#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"
#include "Core/SimpleAnimations/SimpleAnimation.h"

namespace Kestrane::Match3::Runtime::inline Hud {

KESTRANE_TYPE(ReachedStateSwitcher);

void ReachedStateSwitcher::Describe(Type<ReachedStateSwitcher>& type) {
    type.Is<RequirementInstancePresenter>()
        .Field("_notReachedStateView", &ReachedStateSwitcher::_notReachedStateView)
        .Field("_reachedStateView", &ReachedStateSwitcher::_reachedStateView)
        .Field("_reached", &ReachedStateSwitcher::_reached);
}

void ReachedStateSwitcher::Awake() {
    // Either view may be unset or lack an animation; it then gets no listener.
    for (const Ref<GameObject> view : {_notReachedStateView, _reachedStateView}) {
        if (const Ref<SimpleAnimation> animation = view ? view->GetComponent<SimpleAnimation>() : nullptr) {
            // The view is captured by value, because the loop variable is gone by the time the
            // event fires.
            animation->AnimationFinished += [view](ISimpleAnimationPlayer& /*player*/, SimpleAnimationType type) {
                if (type == SimpleAnimationType::Hide) {
                    view->SetActive(false);
                }
            };
        }
    }
}

void ReachedStateSwitcher::UpdateView() {
    const bool isReached = RequirementInstance()->IsReached();
    if (isReached) {
        // Raised before the views are switched, so listeners run while both are still in their
        // previous state.
        _reached.Raise();
    }
    SetViewShown(_reachedStateView, isReached);
    SetViewShown(_notReachedStateView, !isReached);
}

void ReachedStateSwitcher::SetViewShown(Ref<GameObject> view, bool isShown) {
    if (!view) {
        return;
    }
    // This has to come before the animation check: a view just made inactive fails the hierarchy
    // test below, which keeps Show from playing on the hidden one.
    view->SetActive(isShown);
    // A goal outside the current batch has an inactive view, which is updated again when it is enabled.
    if (const auto animation = view->GetComponent<SimpleAnimation>(); animation && view->IsActiveInHierarchy()) {
        animation->Play(SimpleAnimationType::Show);
    }
}

}
