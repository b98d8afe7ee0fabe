/*
 * Declares launchers that share one base and differ in the type of their targets and in what
 * Launch does to them. The base passes a target to the private Launch override, which is the place
 * to change an effect.
 */
#pragma once

#include "Core/Movement/MovementSequenceVisualization.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline Movement {

/// Its targets are inactive from the start of a flight until the launch.
class MovementSequenceActivator final : public MovementSequenceCompletionRatioLauncher<GameObject> {
public:
    static void Describe(Type<MovementSequenceActivator>& type);

private:
    // Adds the hiding of the targets to the base's own preparation, which it still has to call.
    void InitializeVisualization(MovementSequence& sequence) override;
    void Launch(GameObject& target) override;

    // When set, a target leaves its parent for good: nothing here attaches it again.
    bool _detachTransform = false;
};

// Adds no fields, so it needs no Describe of its own.
class MovementSequenceAnimationLauncher final : public MovementSequenceCompletionRatioLauncher<ClipPlayer> {
private:
    void Launch(ClipPlayer& target) override { target.Play(); }
};

class MovementSequenceSkeletonAnimationLauncher final
    : public MovementSequenceCompletionRatioLauncher<SkeletonGraphic> {
public:
    static void Describe(Type<MovementSequenceSkeletonAnimationLauncher>& type);

private:
    void Launch(SkeletonGraphic& target) override;

    // Must name an animation that each target's skeleton has, as the same name is used for all of
    // them.
    std::string _showAnimation;
    bool _looped = false;
};

/// Its targets are templates, which it places where it is.
class MovementSequenceEffectSpawner final : public MovementSequenceCompletionRatioLauncher<GameObject>,
                                            public virtual IInjectable {
public:
    static void Describe(Type<MovementSequenceEffectSpawner>& type);

    void InjectDependencies(DependencyContainer& container) override;

private:
    void Launch(GameObject& target) override;

    // Despite the name, the parent used is this object's own parent. When false, the copy gets
    // none.
    bool _useTargetAsParent = false;
    Ref<Instantiator> _instantiator;
};

}
