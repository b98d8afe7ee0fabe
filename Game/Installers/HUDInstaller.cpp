/*
 * Adds one binding of its own, the scene's TransformLookupContextRegistrator, to those of
 * BaseSceneInstaller, which are made first.
 */
#include "Game/Installers/HUDInstaller.h"

#include "Core/TransformLookup/TransformLookupContextRegistrator.h"

namespace Kestrane::Game::Runtime::inline Installers {

KESTRANE_TYPE(HUDInstaller);

void HUDInstaller::Describe(Type<HUDInstaller>& type) {
    type.Is<BaseSceneInstaller>();
}

void HUDInstaller::InstallBindings(Context& context) {
    BaseSceneInstaller::InstallBindings(context);
    context.BindSceneComponent<TransformLookupContextRegistrator>();
}

}
