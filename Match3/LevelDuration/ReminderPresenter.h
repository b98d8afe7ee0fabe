#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {
class SimpleAnimator;
}

namespace Kestrane::Match3::Runtime::inline LevelDuration {

/// Shows a reminder of the time for a few seconds.
class ReminderPresenter final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<ReminderPresenter>& type);

    void Init() override { _activeContent->SetActive(false); }
    /// Starts over if it is showing.
    void Show();

private:
    Routine ShowForAWhile();

    float _duration = 3;
    Ref<SimpleAnimator> _simpleAnimator;
    Ref<GameObject> _activeContent;
    RoutineHandle _showingRoutine;
};

}
