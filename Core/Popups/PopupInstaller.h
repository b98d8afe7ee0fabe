#pragma once

#include "Core/DependencyInjection/BaseSceneInstaller.h"

namespace Kestrane::Core::Runtime::inline Popups {

/// Lets everything in a popup scene resolve its `Popup`.
class PopupInstaller : public BaseSceneInstaller {
public:
    void InstallBindings(Context& context) override;
};

}
