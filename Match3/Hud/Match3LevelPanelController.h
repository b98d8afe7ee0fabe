/*
 * Declares the controller that ties the panel's visibility to the level's failure event.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline LevelCompletion {
class LevelFailureSystem;
}

namespace Kestrane::Match3::Runtime::inline Hud {

/// Takes the heads-up display away when the level is lost.
class Match3LevelPanelController final : public BaseBehaviour,
                                         public virtual IInjectable,
                                         public virtual IInitable,
                                         public virtual IDisposable {
public:
    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;

private:
    // Deactivates the whole object, children included; only the next initialisation brings it
    // back.
    void OnLevelFailed() { GetGameObject()->SetActive(false); }

    // Resolved by injection, which must come before initialisation, as that subscribes to it.
    Ref<LevelFailureSystem> _failureSystem;
};

}
