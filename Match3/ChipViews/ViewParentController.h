#pragma once

#include "Core/Core.h"

namespace Kestrane::Match3::Runtime::inline ChipViews {

/// On a view's root: which of its parts go to a host, and where it hosts other views itself.
class ViewParentSettingsProvider final : public BaseBehaviour {
public:
    static void Describe(Type<ViewParentSettingsProvider>& type);

    const std::vector<Ref<Transform>>& ViewSources() const { return _viewSources; }
    Ref<Transform> ViewTarget() const { return _viewTarget; }

private:
    std::vector<Ref<Transform>> _viewSources;
    Ref<Transform> _viewTarget;
};

/// On a chip, hands its view to the controller on the chip's parent, so that the view stays behind when the chip
/// jumps to another slot. On a slot's object, it is that host.
class ViewParentController final : public BaseBehaviour, public virtual IDisposable {
public:
    static void Describe(Type<ViewParentController>& type);

    Ref<Transform> ViewTarget() const { return _viewTarget; }
    void Setup(Ref<ViewParentSettingsProvider> provider);
    void RemoveSource(Ref<Transform> source);
    /// Makes the first hand-over now, if it is still waiting for the start.
    void CheckParentingBeforeMove();
    void Dispose() override;

private:
    void OnEnable() override { UpdateViewParenting(); }
    void Start() override;
    void OnTransformParentChanged() override { UpdateViewParenting(); }
    void UpdateViewParenting();
    void TryToUpdate();

    std::vector<Ref<Transform>> _viewSources;
    Ref<Transform> _viewTarget;
    bool _waitForStart = true;

    bool _isStarted = false;
    bool _isUpdatedOnce = false;
};

}
