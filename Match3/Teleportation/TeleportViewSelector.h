/*
 * Declares the selector that keeps one view at a time, picked from a table by direction, and
 * replaces it whenever the view is updated.
 */
#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Match3/Directions/Direction.h"
#include "Match3/Gravity/BaseGravityViewSelector.h"

namespace Kestrane::Match3::Runtime::inline Teleportation {
class Teleport;
}

namespace Kestrane::Match3::Runtime::inline Teleportation {

/// Makes the view of a teleport's mouth or exit that suits its cell's gravity.
class TeleportViewSelector final : public BaseGravityViewSelector, public virtual IInjectable {
public:
    static void Describe(Type<TeleportViewSelector>& type);

    void InjectDependencies(DependencyContainer& container) override;

    using BaseGravityViewSelector::UpdateView;

private:
    // Declaring this overload would hide the base class's others; the using declaration above
    // keeps them callable, as TeleportOut needs.
    void UpdateView(Direction gravity) override;
    Ref<Teleport> FindTeleport() const;

    // Needs an entry for each gravity the cell can have.
    KeyValueList<Direction, Ref<GameObject>> _teleportViews;
    std::shared_ptr<Instantiator> _instantiator;
    // Made and disposed of by this selector; null before the first update.
    Ref<GameObject> _view;
};

}
