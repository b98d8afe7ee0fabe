/*
 * Runs the base installer's bindings first, then adds the popup component of the scene to them.
 */
#include "Core/Popups/PopupInstaller.h"

#include "Core/DependencyInjection/Context.h"
#include "Core/Popups/Popup.h"

namespace Kestrane::Core::Runtime::inline Popups {

KESTRANE_TYPE(PopupInstaller, BaseSceneInstaller);

void PopupInstaller::InstallBindings(Context& context) {
    BaseSceneInstaller::InstallBindings(context);
    context.BindSceneComponent<Popup>();
}

}
