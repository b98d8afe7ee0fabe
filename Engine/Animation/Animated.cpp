#include "Engine/Animation/Animated.h"

#include "Engine/Engine.h"

namespace Kestrane::Engine {

/// The animated components that have something to do, in the order they were woken.
class AnimationSchedule final : public Object {
public:
    AnimationSchedule() { Application::On(FramePhase::Animation) += {this, &AnimationSchedule::Tick}; }

    void Add(Animated& animated) { _scheduled.emplace_back(&animated); }

private:
    void Tick() {
        const float seconds = FrameTime::DeltaTime();
        // Whoever is woken during the walk still gets this frame's step, but nobody gets two.
        for (std::size_t index = 0; index < _scheduled.size(); ++index) {  // NOLINT(modernize-loop-convert)
            Animated* animated = _scheduled[index].Get();
            if (animated && animated->IsActiveAndEnabled()) {
                animated->_hasWork = false;
                Log::Guard(animated, [&] { animated->_hasWork = animated->Step(seconds) || animated->_hasWork; });
            }
        }
        std::erase_if(_scheduled, [](const Ref<Animated>& animated) {
            return !animated || !(animated->_isScheduled = animated->_hasWork && animated->IsActiveAndEnabled());
        });
    }

    std::vector<Ref<Animated>> _scheduled;
};

void Animated::Describe(Type<Animated>& type) {
    type.Is<Component>();
}

void Animated::Wake() {
    _hasWork = true;
    if (!std::exchange(_isScheduled, true)) {
        Services::Get<AnimationSchedule>().Add(*this);
    }
}

}
