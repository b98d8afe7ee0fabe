/*
 * Declares a scene installer with no fields of its own, just a type description and its bindings.
 */
#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"

namespace Kestrane::Game::Runtime::inline Installers {

/// The heads-up display's services.
class HUDInstaller final : public BaseSceneInstaller {
public:
    static void Describe(Type<HUDInstaller>& type);

    void InstallBindings(Context& context) override;
};

}
