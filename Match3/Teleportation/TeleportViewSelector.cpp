/*
 * Replaces the view of a mouth or exit with the prefab for a given gravity, then connects the new
 * view's presenter with its teleport. The teleport is found by walking up the hierarchy, so the
 * selector has to sit below a Teleport or a TeleportOut.
 */
#include "Match3/Teleportation/TeleportViewSelector.h"

#include "Match3/Teleportation/Teleport.h"
#include "Match3/Teleportation/TeleportOut.h"
#include "Match3/Teleportation/TeleportPresenter.h"

namespace Kestrane::Match3::Runtime::inline Teleportation {

KESTRANE_TYPE(TeleportViewSelector);

void TeleportViewSelector::Describe(Type<TeleportViewSelector>& type) {
    type.Is<BaseGravityViewSelector, IInjectable>().Field("_teleportViews", &TeleportViewSelector::_teleportViews);
}

void TeleportViewSelector::InjectDependencies(DependencyContainer& container) {
    _instantiator = container.Resolve<Instantiator>();
}

void TeleportViewSelector::UpdateView(Direction gravity) {
    // The field is cleared before the old view is disposed, so it never refers to a view on its
    // way out.
    if (const Ref<GameObject> view = std::exchange(_view, nullptr)) {
        _instantiator->DisposeGameObject(view);
    }
    _view = _instantiator->Instantiate(_teleportViews[gravity], GetTransform(), false);
    _view->GetTransform()->SetLocalPosition({});

    const Ref<Teleport> teleport = FindTeleport();
    if (const auto presenter = _view->GetComponentInChildren<TeleportPresenter>(Inactive::Include)) {
        // Null for an exit not yet linked; TeleportOut::SetTeleportIn later runs this method
        // again, and the view made then gets the teleport.
        presenter->SetTeleport(teleport);
        if (teleport) {
            teleport->RegisterPresenter(presenter);
        }
    }
}

Ref<Teleport> TeleportViewSelector::FindTeleport() const {
    // A selector under the mouth finds the teleport directly. One under the exit has to go through
    // TeleportIn, as the exit hangs in another cell.
    if (const auto teleport = GetComponentInParent<Teleport>()) {
        return teleport;
    }
    const auto exit = GetComponentInParent<TeleportOut>();
    return exit ? exit->TeleportIn() : nullptr;
}

}
