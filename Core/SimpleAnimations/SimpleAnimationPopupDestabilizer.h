/*
 * Holds no state of its own: IsStable asks the player at each call, and the handlers only pass on
 * its start and stop.
 */
#pragma once

#include "Core/Popups/PopupDestabilizer.h"
#include "Core/SimpleAnimations/ISimpleAnimationPlayer.h"

namespace Kestrane::Core::Runtime::inline SimpleAnimations {

/// Keeps its popup busy while its object's player plays.
class SimpleAnimationPopupDestabilizer final : public PopupDestabilizer {
public:
    bool IsStable() const override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnStarted(SimpleAnimationType type);
    void OnStopped(SimpleAnimationType type);
};

}
