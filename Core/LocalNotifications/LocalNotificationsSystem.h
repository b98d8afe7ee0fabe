/*
 * Declares a notifications system that adds saving to the base class's permission flow: it keeps a
 * save group and implements `Sync`. The request for authorization is a routine that reports its
 * end through `onComplete`.
 */
#pragma once

#include "Core/LocalNotifications/BaseLocalNotificationsSystem.h"
#include "Core/Synchronization/ISynchronizable.h"

namespace Kestrane::Core::Runtime::inline Saves {
class SaveGroup;
}

namespace Kestrane::Core::Runtime::inline LocalNotifications {

/// For development: a popup stands in for the system's permission dialog, and notifications are only logged.
class LocalNotificationsSystem final : public BaseLocalNotificationsSystem, public ISynchronizable {
public:
    static void Describe(Type<LocalNotificationsSystem>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Sync(State& state) override;
    Routine RequestAuthorizationNative(Action<> onComplete) override;

private:
    // The player is left alone only when a choice was made and permission is granted. One who has
    // chosen but lacks permission is still asked.
    bool ShouldAskPlayer() const override { return !IsChosen() || !IsPermitted(); }

    std::shared_ptr<DataVariableAssetLocalNotificationStateNative> _localNotificationStateNativeVar;
    SceneReferencePtr _editorAuthorizationSimulationPopup;
    Ref<SaveGroup> _saveGroup;
    std::shared_ptr<DataVariable<LocalNotificationsStateNative>> _localNotificationStateNativeVarInstance;
};

}
