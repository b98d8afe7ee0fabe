/*
 * Declares a notifications system that combines the base class's permission flow with one saved
 * flag, which decides how a request for authorization proceeds.
 */
#pragma once

#include "Core/LocalNotifications/BaseLocalNotificationsSystem.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// Asks for permission once, and after that sends the player to the system's settings.
class LocalNotificationsSystemIOS final : public BaseLocalNotificationsSystem, public ISynchronizable {
public:
    static void Describe(Type<LocalNotificationsSystemIOS>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;
    Routine RequestAuthorizationNative(Action<> onComplete) override;

private:
    SceneReferencePtr _appSettingsRedirectionPopup;
    Ref<SaveGroup> _saveGroup;
    // False until the first request made without permission. Nothing but loading a save can set it
    // back, since the request only ever writes true.
    bool _arePermissionsAsked = false;
};

}
